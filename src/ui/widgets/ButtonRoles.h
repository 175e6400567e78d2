#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace quillbee {

// The default and cancel buttons of one window: Enter presses the default button (or the push
// button that has the focus), Esc the cancel button; with no such button the key goes to the
// control that has the focus. A window has at most one of each; giving the role to a button
// takes it from the one that had it. A button that is hidden or disabled is not pressed.
class ButtonRoles : public QObject {
  Q_OBJECT
 public:
  explicit ButtonRoles(QWidget* window);

  void setDefault(QAbstractButton* button);  // nullptr clears the role
  void setCancel(QAbstractButton* button);
  QAbstractButton* defaultButton() const { return default_; }
  QAbstractButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The button that Enter or Esc would press now, if any.
  QAbstractButton* enterButton() const;
  QAbstractButton* escapeButton() const;
  void enter();
  void escape();

  QWidget* window_;
  QPointer<QAbstractButton> default_;
  QPointer<QAbstractButton> cancel_;
};

}  // namespace quillbee
