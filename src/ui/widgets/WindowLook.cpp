#include "ui/widgets/WindowLook.h"

#include <QLabel>
#include <QWidget>
#include <map>

#include "ui/widgets/BitmapIconEngine.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/ImageBox.h"

namespace quillbee::look {

namespace {

// The picture in the language of the pictures, made once for each rendering shown.
QIcon picture(const char* name) {
  static std::map<const BuiltPicture*, QIcon> made;
  const BuiltPicture* built = builtPicture(name);
  if (!built) return QIcon();
  const auto found = made.find(built);
  if (found != made.end()) return found->second;
  return made.emplace(built, QIcon(new BitmapIconEngine(*built))).first->second;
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

QIcon programIcon() { return picture("icon"); }

QIcon goPicture() { return picture("go"); }

QIcon stopPicture() { return picture("stop"); }

QIcon printerPicture() { return picture("printer"); }

QIcon rewardPicture(int index) {
  static const char* const ribbons[] = {"ribbon1", "ribbon2", "ribbon3", "ribbon4"};
  return picture(ribbons[index & 3]);
}

QIcon aboutPicture() { return picture("about"); }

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
