#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include "ui/widgets/PainterSurface.h"

namespace quillbee {

// A picture box: a widget that keeps what is drawn on it in an image and copies that image
// to the screen when it is painted, so a drawing survives being covered. It is also a
// container for other controls. Its scale units are twips (15 to a pixel at 96 dpi).
class PictureBox : public QWidget, public Surface {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void setBackColour(Rgb colour);
  Rgb backColour() const { return back_; }
  void setForeColour(Rgb colour) { fore_ = colour; }
  Rgb foreColour() const { return fore_; }

  // Shows what has been drawn at once, before the program goes on.
  void Refresh();
  // Lets the kept image go while the box is hidden and nothing will be shown from it again: the
  // next drawing starts from a fresh image of the back colour.
  void releaseImage() { image_ = QImage(); }
  // The kept image (for tests and screenshots).
  const QImage& image() const { return image_; }

  // The part of the box (in its scale units) that the keyboard is on, as the box's arrow keys
  // move it: while the focus came by the keyboard (Tab or an arrow key), the focus mark goes
  // around it instead of around the whole box. A click puts the mark back around the whole
  // box. Arrow keys, Home and End reach navigationKey only in a box that has such a part.
  void setFocusPart(const QRectF& part);
  // Whether the focus came to the box by the keyboard, and no click has come since.
  bool keyboardFocus() const { return keyboardFocus_; }
  // When the key that keyPress tells of was pressed, in the window system's milliseconds.
  unsigned long keyTime() const { return keyTime_; }

  double scaleWidth() const override;
  double scaleHeight() const override;
  void setFont(const FontSpec& font) override;
  double textWidth(const QString& text) const override;
  double textHeight(const QString& text) const override;
  void printText(double x, double y, const QString& text, Rgb colour) override;
  void drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) override;
  void drawBox(double x1, double y1, double x2, double y2, Rgb colour) override;
  void fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) override;
  void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
  void fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) override;
  void clear() override;

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  // A key that types a character (a digit, a letter, Space, Backspace, ...), with its
  // character code; keys without one (arrows, Shift) and Alt combinations do not count.
  void keyPress(int keyAscii);
  // An arrow key, Home or End (Qt::Key_...) in a box with a focus part.
  void navigationKey(int key);
  // The box has just taken the keyboard focus.
  void focusIn(Qt::FocusReason reason);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  class FocusMark;
  // The focus mark, over the controls the box holds (the score lines lie along its top).
  void paintFocus(QPainter& p);
  // Makes the kept image match the widget's size and the screen's pixel ratio; a widget that
  // has never been shown gets no resize event, so this runs before every drawing operation.
  PainterSurface& surface();

  QImage image_;
  PainterSurface surface_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  QRectF focusPart_;
  bool keyboardFocus_ = false;
  unsigned long keyTime_ = 0;
  FocusMark* focusMark_;
};

}  // namespace quillbee
