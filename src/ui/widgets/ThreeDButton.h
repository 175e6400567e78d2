#pragma once

#include <QAbstractButton>
#include <QIcon>

// A raised 3-D push button that shows either a caption (with its access key after "&") or a
// picture, in the desktop's button colours (never the window's or frame's). It clicks by mouse, by its access key, by
// Space while it has the focus, and by Enter or Esc while it holds its window's default or cancel role (ButtonRoles).
class ThreeDButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ThreeDButton(QWidget* parent = nullptr);

  // The picture is the button's icon, drawn at the icon size in the middle of the button; it
  // replaces the caption and shows at once.
  void setPicture(const QIcon& picture);
  QIcon picture() const { return icon(); }

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
