#pragma once

#include <QIcon>
#include <QWidget>

namespace quillbee {

// An image control: shows a picture stretched to the control's size, or at its own size from
// the top-left corner. The picture is drawn from the pixmap that the icon renders for that size
// and the screen's pixel ratio, which Qt renders once and keeps.
class ImageBox : public QWidget {
  Q_OBJECT
 public:
  explicit ImageBox(QWidget* parent = nullptr);

  void setPicture(const QIcon& picture);
  const QIcon& picture() const { return picture_; }
  void setStretch(bool stretch);
  bool stretch() const { return stretch_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QIcon picture_;
  bool stretch_ = true;
};

}  // namespace quillbee
