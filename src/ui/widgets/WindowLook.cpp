#include "ui/widgets/WindowLook.h"

#include <QLabel>
#include <QWidget>

#include "ui/widgets/ImageBox.h"

// The pictures are compiled into the ui library; a static library needs its resources
// registered by hand before the first use.
static void registerPictures() {
  static const bool done = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)done;
}

namespace quillbee::look {

namespace {

Picture picture(const char* name) {
  registerPictures();
  return Picture(QStringLiteral(":/pictures/") + QLatin1String(name));
}

}  // namespace

Qt::WindowFlags fixedWindowFlags(bool closeButton) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeButton) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return f;
}

QIcon programIcon() {
  static const QIcon icon = [] {
    QIcon drawn;
    const Picture p = picture("icon.svg");
    for (int size : {16, 32, 48, 64}) drawn.addPixmap(p.pixmap(QSize(size, size), 1.0));
    return drawn;
  }();
  return icon;
}

Picture goPicture() { return picture("go.svg"); }
Picture stopPicture() { return picture("stop.svg"); }
Picture printerPicture() { return picture("printer.svg"); }
Picture rewardPicture(int index) {
  static const char* const ribbons[] = {"ribbon1.svg", "ribbon2.svg", "ribbon3.svg", "ribbon4.svg"};
  return picture(ribbons[index & 3]);
}
Picture aboutPicture() { return picture("about.svg"); }

void putLabelsAndImagesUnderneath(QWidget* window) {
  std::vector<QWidget*> containers{window};
  for (QWidget* w : window->findChildren<QWidget*>()) containers.push_back(w);
  for (QWidget* container : containers) {
    std::vector<QWidget*> flat;
    for (QObject* child : container->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && !w->isWindow() && (qobject_cast<QLabel*>(w) || qobject_cast<ImageBox*>(w))) flat.push_back(w);
    }
    for (auto it = flat.rbegin(); it != flat.rend(); ++it) (*it)->lower();
  }
}

}  // namespace quillbee::look
