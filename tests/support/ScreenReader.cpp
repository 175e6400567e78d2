#include "support/ScreenReader.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quillbee::test {

namespace {

ScreenReader*& current() {
  static ScreenReader* reader = nullptr;
  return reader;
}

QPlatformAccessibility* platformAccessibility() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  return integration ? integration->accessibility() : nullptr;
}

}  // namespace

ScreenReader::ScreenReader() {
  current() = this;
  previous_ = QAccessible::installUpdateHandler(&ScreenReader::record);
  if (QPlatformAccessibility* a = platformAccessibility()) {
    a->setActive(true);
    listening_ = QAccessible::isActive();
  }
}

ScreenReader::~ScreenReader() {
  if (QPlatformAccessibility* a = platformAccessibility()) a->setActive(false);
  QAccessible::installUpdateHandler(previous_);
  current() = nullptr;
}

void ScreenReader::record(QAccessibleEvent* event) {
  ScreenReader* reader = current();
  if (!reader) return;
  // What a control said is a part of it without an object of its own that takes the focus.
  if (event->type() == QAccessible::Focus && !event->object()) {
    if (QAccessibleInterface* part = event->accessibleInterface()) {
      // A part that reads a text is heard by its line at the caret.
      int start = 0, end = 0;
      QAccessibleTextInterface* text = part->textInterface();
      reader->said
          << (text ? text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed()
                   : part->text(QAccessible::Name));
      reader->saidAs.push_back(part->role());
      if (reader->onSaid) reader->onSaid();
    }
  } else if (event->type() == QAccessible::Focus) {
    if (QAccessibleInterface* control = event->accessibleInterface()) {
      const QString description = control->text(QAccessible::Description);
      reader->focused << control->text(QAccessible::Name) + (description.isEmpty() ? QString() : ". " + description);
    }
  }
  if (event->type() == QAccessible::TextCaretMoved)
    reader->carets.push_back(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
  if (event->type() == QAccessible::ValueChanged)
    reader->values.push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble());
}

}  // namespace quillbee::test
