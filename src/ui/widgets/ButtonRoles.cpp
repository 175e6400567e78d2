#include "ui/widgets/ButtonRoles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include "ui/widgets/ThreeDButton.h"

namespace quillbee {

namespace {

bool canPress(QAbstractButton* b, QWidget* window) {
  return b && b->isEnabled() && b->isVisibleTo(window) && b->isVisible();
}

void showAsDefault(QAbstractButton* b, bool on) {
  if (auto* push = qobject_cast<QPushButton*>(b)) push->setDefault(on);
}

}  // namespace

ButtonRoles::ButtonRoles(QWidget* window) : QObject(window), window_(window) {
  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* s = new QShortcut(QKeySequence(key), window, this, &ButtonRoles::enter, Qt::WindowShortcut);
    s->setAutoRepeat(false);
  }
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window, this, &ButtonRoles::escape, Qt::WindowShortcut);
  esc->setAutoRepeat(false);
  QCoreApplication::instance()->installEventFilter(this);
}

void ButtonRoles::setDefault(QAbstractButton* button) {
  if (default_ == button) return;
  showAsDefault(default_, false);
  default_ = button;
  showAsDefault(default_, true);
}

void ButtonRoles::setCancel(QAbstractButton* button) { cancel_ = button; }

QAbstractButton* ButtonRoles::enterButton() const {
  // A push button with the focus takes Enter itself.
  auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (focused && focused->window() == window_ && canPress(focused, window_) &&
      (qobject_cast<QPushButton*>(focused) || qobject_cast<ThreeDButton*>(focused)))
    return focused;
  return canPress(default_, window_) ? default_.data() : nullptr;
}

QAbstractButton* ButtonRoles::escapeButton() const { return canPress(cancel_, window_) ? cancel_.data() : nullptr; }

void ButtonRoles::enter() {
  if (QAbstractButton* b = enterButton()) b->click();
}

void ButtonRoles::escape() {
  if (QAbstractButton* b = escapeButton()) b->click();
}

bool ButtonRoles::eventFilter(QObject* watched, QEvent* event) {
  // With no button to press, Enter and Esc are not the window's: they go on to the control that
  // has the focus, as any other key does (the focused control asks for them itself).
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == window_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enterKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((enterKey && !enterButton()) || (key == Qt::Key_Escape && !escapeButton())) {
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quillbee
