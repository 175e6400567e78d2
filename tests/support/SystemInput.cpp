#include "support/SystemInput.h"

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace quillbee::test {

namespace {
using Async = QWindowSystemInterface::AsynchronousDelivery;
}

void queueKey(QWidget& window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QWindow* w = window.window()->windowHandle();
  QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyPress, key, modifiers, text);
  QWindowSystemInterface::handleKeyEvent<Async>(w, QEvent::KeyRelease, key, modifiers, text);
}

void queueText(QWidget& window, const QString& text) {
  for (QChar c : text) {
    const auto key = c.isDigit() ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue())
                                 : static_cast<Qt::Key>(Qt::Key_A + (c.toLower().unicode() - u'a'));
    queueKey(window, key, QString(c));
  }
}

void queueClick(QWidget& control) {
  QWidget* top = control.window();
  QWindow* w = top->windowHandle();
  const QPointF local = control.mapTo(top, control.rect().center());
  const QPointF global = control.mapToGlobal(control.rect().center());
  QWindowSystemInterface::handleMouseEvent<Async>(w, local, global, Qt::LeftButton, Qt::LeftButton,
                                                  QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Async>(w, local, global, Qt::NoButton, Qt::LeftButton,
                                                  QEvent::MouseButtonRelease);
}

void queueClose(QWidget& window) { QWindowSystemInterface::handleCloseEvent<Async>(window.windowHandle()); }

void deliverQueued() {
  for (int i = 0; i < 3; ++i) {
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents();
  }
}

}  // namespace quillbee::test
