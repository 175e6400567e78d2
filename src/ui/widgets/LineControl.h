#pragma once

#include <QWidget>

#include "core/drawing/Surface.h"

namespace quillbee {

// A line control: a straight line from a start point to an end point, drawn over its
// container's own drawing, in the container's pixels. It takes no input and no focus. The
// end point is part of the line, so lines that meet close a corner.
class LineControl : public QWidget {
  Q_OBJECT
 public:
  explicit LineControl(QWidget* parent = nullptr);

  void setLine(int x1, int y1, int x2, int y2);
  void setBorderWidth(int pixels);
  void setBorderColour(Rgb colour);

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  int borderWidth() const { return width_; }
  Rgb borderColour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();

  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int width_ = 1;
  Rgb colour_{0, 0, 0};
};

}  // namespace quillbee
