#include "ui/widgets/AccessibleInterfaces.h"

#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QTextBrowser>
#include <QWidget>

#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/AccessibleLabel.h"
#include "ui/widgets/AccessibleSpinButton.h"
#include "ui/widgets/AccessibleTextBox.h"
#include "ui/widgets/AccessibleTextBrowser.h"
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
// interface; what it leaves (the stock buttons, option buttons and scroll bars) Qt describes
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
