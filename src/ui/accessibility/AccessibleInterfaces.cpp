#include "ui/accessibility/AccessibleInterfaces.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>

#include "ui/accessibility/AccessibleButton.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/accessibility/AccessibleLabel.h"
#include "ui/accessibility/AccessibleScrollBar.h"
#include "ui/accessibility/AccessibleSpinButton.h"
#include "ui/accessibility/AccessibleTextBox.h"
#include "ui/accessibility/AccessibleTextBrowser.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDPanel.h"

namespace quillbee {

namespace {

template <typename Control>
bool isClass(const QString& className) {
  return className == QLatin1String(Control::staticMetaObject.className());
}

// Asked for each class of an object, from its own class to QObject, until one gives an
// interface; what it leaves (the tool buttons and the rest of the stock controls) Qt describes
// itself. A class name that matches says what the object is at least.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);

  if (isClass<Frame>(className)) {
    auto* frame = static_cast<Frame*>(widget);
    return new AccessibleControl(frame, QAccessible::Grouping,
                                 [frame] { return QString(frame->caption()).remove(u'&'); });
  }
  if (isClass<Label>(className)) return new AccessibleLabel(static_cast<Label*>(widget));
  if (isClass<PictureBox>(className) || isClass<ImageBox>(className))
    return new AccessibleControl(widget, QAccessible::Graphic);
  // Buttons, option buttons and check boxes, asked for their own class before Qt answers for
  // theirs (tool buttons are left to Qt), and scroll bars: as Qt tells them, but refusing a
  // screen reader's action behind a modal window.
  if (auto* button = qobject_cast<QAbstractButton*>(widget);
      button && !qobject_cast<QToolButton*>(widget) && className == QLatin1String(object->metaObject()->className()))
    return new AccessibleButton(button);
  if (className == QLatin1String("QScrollBar")) return new AccessibleScrollBar(static_cast<QScrollBar*>(widget));
  if (isClass<SpinButton>(className)) return new AccessibleSpinButton(static_cast<SpinButton*>(widget));
  if (isClass<TextBox>(className)) return new AccessibleTextBox(static_cast<TextBox*>(widget));
  if (isClass<QTextBrowser>(className)) return new AccessibleTextBrowser(static_cast<QTextBrowser*>(widget));
  if (isClass<ThreeDPanel>(className)) {
    auto* panel = static_cast<ThreeDPanel*>(widget);
    return new AccessibleControl(panel, QAccessible::StaticText, [panel] { return panel->caption(); });
  }
  // A line is a plain frame drawn as a line.
  if (className == QLatin1String("QFrame")) {
    const auto shape = static_cast<QFrame*>(widget)->frameShape();
    if (shape == QFrame::HLine || shape == QFrame::VLine) return new AccessibleControl(widget, QAccessible::Separator);
  }

  // A window of the program's own, made of a plain widget or a dialog: asked for its own class,
  // before Qt's answer for QWidget or QDialog.
  const QMetaObject* base = object->metaObject()->superClass();
  if (widget->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
      (base == &QWidget::staticMetaObject || base == &QDialog::staticMetaObject))
    return new AccessibleControl(widget,
                                 base == &QDialog::staticMetaObject ? QAccessible::Dialog : QAccessible::Window);
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    return true;
  }();
  (void)installed;
}

}  // namespace quillbee
