#include "ui/widgets/ButtonRoles.h"

#include <QAbstractButton>
#include <QApplication>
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
}

void ButtonRoles::setDefault(QAbstractButton* button) {
  if (default_ == button) return;
  showAsDefault(default_, false);
  default_ = button;
  showAsDefault(default_, true);
}

void ButtonRoles::setCancel(QAbstractButton* button) { cancel_ = button; }

void ButtonRoles::clearDefault(QAbstractButton* button) {
  if (default_ == button) setDefault(nullptr);
}

void ButtonRoles::clearCancel(QAbstractButton* button) {
  if (cancel_ == button) cancel_ = nullptr;
}

void ButtonRoles::enter() {
  // A push button with the focus takes Enter itself.
  auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (focused && focused->window() == window_ && canPress(focused, window_) &&
      (qobject_cast<QPushButton*>(focused) || qobject_cast<ThreeDButton*>(focused))) {
    focused->click();
    return;
  }
  if (canPress(default_, window_)) default_->click();
}

void ButtonRoles::escape() {
  if (canPress(cancel_, window_)) cancel_->click();
}

}  // namespace quillbee
