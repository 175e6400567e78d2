#include "ui/accessibility/AccessibleAnnouncement.h"

#include <QApplication>
#include <QWindow>

namespace quillbee {

AccessibleAnnouncement::AccessibleAnnouncement(QWidget* control, const QString& text, QAccessible::Role role,
                                               QWidget* reads)
    : control_(control), reads_(reads), text_(text), role_(role) {
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, [this] { focusMoved_ = true; });
  controlWatch_ = QObject::connect(control, &QObject::destroyed,
                                   [this] { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(this)); });
}

AccessibleAnnouncement::~AccessibleAnnouncement() {
  QObject::disconnect(focusWatch_);
  QObject::disconnect(controlWatch_);
}

QWindow* AccessibleAnnouncement::window() const { return control_ ? control_->window()->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleAnnouncement::parent() const {
  return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
  // A part that reads a text is heard through that text, its line at the caret.
  return t == QAccessible::Name && !reads() ? text_ : QString();
}

void* AccessibleAnnouncement::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface && reads()) return static_cast<QAccessibleTextInterface*>(this);
  return nullptr;
}

QAccessibleTextInterface* AccessibleAnnouncement::source() const {
  QAccessibleInterface* text = reads_ ? QAccessible::queryAccessibleInterface(reads_.data()) : nullptr;
  return text ? text->textInterface() : nullptr;
}

void AccessibleAnnouncement::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (auto* t = source()) t->selection(selectionIndex, startOffset, endOffset);
}

int AccessibleAnnouncement::selectionCount() const { return source() ? source()->selectionCount() : 0; }

void AccessibleAnnouncement::addSelection(int startOffset, int endOffset) {
  if (auto* t = source()) t->addSelection(startOffset, endOffset);
}

void AccessibleAnnouncement::removeSelection(int selectionIndex) {
  if (auto* t = source()) t->removeSelection(selectionIndex);
}

void AccessibleAnnouncement::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (auto* t = source()) t->setSelection(selectionIndex, startOffset, endOffset);
}

int AccessibleAnnouncement::cursorPosition() const { return source() ? source()->cursorPosition() : 0; }

void AccessibleAnnouncement::setCursorPosition(int position) {
  if (auto* t = source()) t->setCursorPosition(position);
}

QString AccessibleAnnouncement::text(int startOffset, int endOffset) const {
  return source() ? source()->text(startOffset, endOffset) : QString();
}

QString AccessibleAnnouncement::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  return source() ? source()->textBeforeOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString AccessibleAnnouncement::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  return source() ? source()->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString AccessibleAnnouncement::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
  *startOffset = *endOffset = 0;
  return source() ? source()->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

int AccessibleAnnouncement::characterCount() const { return source() ? source()->characterCount() : 0; }

QRect AccessibleAnnouncement::characterRect(int offset) const {
  return source() ? source()->characterRect(offset) : QRect();
}

int AccessibleAnnouncement::offsetAtPoint(const QPoint& point) const {
  return source() ? source()->offsetAtPoint(point) : -1;
}

void AccessibleAnnouncement::scrollToSubstring(int startIndex, int endIndex) {
  if (auto* t = source()) t->scrollToSubstring(startIndex, endIndex);
}

QString AccessibleAnnouncement::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  return source() ? source()->attributes(offset, startOffset, endOffset) : QString();
}

QRect AccessibleAnnouncement::rect() const {
  if (!control_) return {};
  return QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size());
}

QAccessible::State AccessibleAnnouncement::state() const {
  QAccessible::State s;
  if (!control_ || !control_->isVisible()) {
    s.invisible = true;
    return s;
  }
  s.focused = newest_ && !focusMoved_ && control_->isActiveWindow();
  s.multiLine = reads();
  return s;
}

}  // namespace quillbee
