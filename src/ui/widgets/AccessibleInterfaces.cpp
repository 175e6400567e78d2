#include "ui/widgets/AccessibleInterfaces.h"

#include <QAccessible>
#include <QWidget>

#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/AccessibleLabel.h"
#include "ui/widgets/AccessibleSpinButton.h"
#include "ui/widgets/AccessibleTextBox.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/LineControl.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDPanel.h"

namespace quillbee {

namespace {

// Asked for each class of an object, from its own class to QObject, until one gives an
// interface; what it leaves (the stock buttons, option buttons and scroll bars) Qt
// describes itself.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);

  if (auto* frame = qobject_cast<Frame*>(object);
      frame && className == QLatin1String(Frame::staticMetaObject.className()))
    return new AccessibleControl(frame, QAccessible::Grouping,
                                 [frame] { return QString(frame->caption()).remove(u'&'); });
  if (auto* label = qobject_cast<Label*>(object);
      label && className == QLatin1String(Label::staticMetaObject.className()))
    return new AccessibleLabel(label);
  if (className == QLatin1String(PictureBox::staticMetaObject.className()) ||
      className == QLatin1String(ImageBox::staticMetaObject.className()))
    return new AccessibleControl(widget, QAccessible::Graphic);
  if (auto* spin = qobject_cast<SpinButton*>(object);
      spin && className == QLatin1String(SpinButton::staticMetaObject.className()))
    return new AccessibleSpinButton(spin);
  if (auto* box = qobject_cast<TextBox*>(object);
      box && className == QLatin1String(TextBox::staticMetaObject.className()))
    return new AccessibleTextBox(box);
  if (auto* panel = qobject_cast<ThreeDPanel*>(object);
      panel && className == QLatin1String(ThreeDPanel::staticMetaObject.className()))
    return new AccessibleControl(panel, QAccessible::StaticText, [panel] { return panel->caption(); });
  if (className == QLatin1String(LineControl::staticMetaObject.className()))
    return new AccessibleControl(widget, QAccessible::Separator);

  // A window of the program's own, made of a plain widget (a dialog Qt knows itself). Asked
  // only for the window's own class, before Qt's answer for QWidget.
  if (widget->isWindow() && className == QLatin1String(object->metaObject()->className()) &&
      object->metaObject()->superClass() == &QWidget::staticMetaObject)
    return new AccessibleControl(widget, QAccessible::Window);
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
