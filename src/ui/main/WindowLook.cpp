#include "ui/main/WindowLook.h"

#include <QLabel>
#include <QWidget>

#include "platform/ImageBox.h"

namespace quillbee::look {

Qt::WindowFlags fixedWindowFlags(bool closeButton) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeButton) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return f;
}

QIcon programIcon() {
  QIcon icon;
  const Picture p(QStringLiteral(":/pictures/icon.svg"));
  for (int size : {16, 32, 48, 64}) icon.addPixmap(p.pixmap(QSize(size, size), 1.0));
  return icon;
}

Picture goPicture() { return Picture(QStringLiteral(":/pictures/go.svg")); }
Picture stopPicture() { return Picture(QStringLiteral(":/pictures/stop.svg")); }
Picture printerPicture() { return Picture(QStringLiteral(":/pictures/printer.svg")); }
Picture rewardPicture(int index) { return Picture(QStringLiteral(":/pictures/ribbon%1.svg").arg(index + 1)); }
Picture aboutPicture() { return Picture(QStringLiteral(":/pictures/about.svg")); }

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
