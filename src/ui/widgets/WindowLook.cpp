#include "ui/widgets/WindowLook.h"

#include <QLabel>
#include <QWidget>

#include "ui/widgets/BitmapIconEngine.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/ImageBox.h"

namespace quillbee::look {

namespace {

QIcon picture(const char* name) {
  const BuiltPicture* built = builtPicture(name);
  return built ? QIcon(new BitmapIconEngine(*built)) : QIcon();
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
  static const QIcon icon = picture("icon");
  return icon;
}

QIcon goPicture() {
  static const QIcon go = picture("go");
  return go;
}

QIcon stopPicture() {
  static const QIcon stop = picture("stop");
  return stop;
}

QIcon printerPicture() {
  static const QIcon printer = picture("printer");
  return printer;
}

QIcon rewardPicture(int index) {
  static const QIcon ribbons[] = {picture("ribbon1"), picture("ribbon2"), picture("ribbon3"), picture("ribbon4")};
  return ribbons[index & 3];
}

QIcon aboutPicture() {
  static const QIcon about = picture("about");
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
