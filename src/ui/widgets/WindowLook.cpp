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

QIcon picture(const char* name) {
  registerPictures();
  return QIcon(QStringLiteral(":/pictures/") + QLatin1String(name));
}

}  // namespace

Qt::WindowFlags fixedWindowFlags(bool closeButton) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeButton) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return f;
}

Qt::WindowFlags fixedDialogFlags(bool closeButton) {
  return (fixedWindowFlags(closeButton) & ~Qt::WindowType_Mask) | Qt::Dialog;
}

QIcon programIcon() {
  static const QIcon icon = picture("icon.svg");
  return icon;
}

QIcon goPicture() {
  static const QIcon go = picture("go.svg");
  return go;
}

QIcon stopPicture() {
  static const QIcon stop = picture("stop.svg");
  return stop;
}

QIcon printerPicture() {
  static const QIcon printer = picture("printer.svg");
  return printer;
}

QIcon rewardPicture(int index) {
  static const QIcon ribbons[] = {picture("ribbon1.svg"), picture("ribbon2.svg"), picture("ribbon3.svg"),
                                  picture("ribbon4.svg")};
  return ribbons[index & 3];
}

QIcon aboutPicture() {
  static const QIcon about = picture("about.png");  // with about@2x.png on a screen of twice the pixels
  return about;
}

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
