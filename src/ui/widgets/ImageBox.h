#pragma once

#include <QWidget>

#include "ui/widgets/Picture.h"

namespace quillbee {

// An image control: shows a picture, stretched to the control's size or at its own size.
class ImageBox : public QWidget {
  Q_OBJECT
 public:
  explicit ImageBox(QWidget* parent = nullptr);

  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }
  void setStretch(bool stretch);
  bool stretch() const { return stretch_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  bool stretch_ = true;
};

}  // namespace quillbee
