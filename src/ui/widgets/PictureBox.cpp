#include "ui/widgets/PictureBox.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "core/base/Units.h"
#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/KeyPressTimes.h"

namespace quillbee {

// The box's focus mark, drawn over the controls the box holds, which would otherwise cover it.
// Clicks go through it, and a screen reader does not see it (a focus frame is no control).
class PictureBox::FocusMark : public QFocusFrame {
 public:
  explicit FocusMark(PictureBox* box) : QFocusFrame(box), box_(box) { hide(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    box_->paintFocus(p);
  }

 private:
  PictureBox* box_;
};

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), surface_(&image_, 1, 1, 0, 0, back_), focusMark_(new FocusMark(this)) {
  KeyPressTimes::instance();
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void PictureBox::setBackColour(Rgb colour) {
  back_ = colour;
  surface_.setBackground(colour);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(colour));
  setPalette(pal);
}

PainterSurface& PictureBox::surface() {
  const qreal dpr = devicePixelRatioF();
  const QSize want = size() * dpr;
  if (image_.size() != want || image_.devicePixelRatio() != dpr) {
    QImage fresh(want, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(toQColor(back_));
    if (!image_.isNull()) {
      QPainter p(&fresh);
      p.drawImage(0, 0, image_);
    }
    image_ = fresh;
  }
  const double k = logicalDpi() / kTwipsPerInch;
  surface_.setScale(k, k, width() / k, height() / k);
  return surface_;
}

double PictureBox::scaleWidth() const { return pixelsToTwips(width(), logicalDpi()); }
double PictureBox::scaleHeight() const { return pixelsToTwips(height(), logicalDpi()); }

void PictureBox::setFont(const FontSpec& font) {
  surface_.setFont(font);
  QWidget::setFont(toQFont(font));
}

double PictureBox::textWidth(const QString& text) const {
  return const_cast<PictureBox*>(this)->surface().textWidth(text);
}
double PictureBox::textHeight(const QString& text) const {
  return const_cast<PictureBox*>(this)->surface().textHeight(text);
}

void PictureBox::printText(double x, double y, const QString& text, Rgb colour) {
  surface().printText(x, y, text, colour);
  update();
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, double penWidth, Rgb colour) {
  surface().drawLine(x1, y1, x2, y2, penWidth, colour);
  update();
}

void PictureBox::drawBox(double x1, double y1, double x2, double y2, Rgb colour) {
  surface().drawBox(x1, y1, x2, y2, colour);
  update();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, Rgb fill, std::optional<Rgb> outline) {
  surface().fillBox(x1, y1, x2, y2, fill, outline);
  update();
}

void PictureBox::fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) {
  surface().fillCircle(cx, cy, radius, fill, outline);
  update();
}

void PictureBox::fillPolygon(std::span<const QPointF> points, Rgb fill, Rgb outline) {
  surface().fillPolygon(points, fill, outline);
  update();
}

void PictureBox::clear() {
  surface().clear();
  setAccessibleDescription(QString());  // nothing shown, nothing to say
  update();
}

void PictureBox::Refresh() {
  surface();
  repaint();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_.isNull() || image_.size() != size() * devicePixelRatioF()) p.fillRect(rect(), toQColor(back_));
  if (!image_.isNull()) p.drawImage(0, 0, image_);
}

void PictureBox::paintFocus(QPainter& p) {
  // The focus is marked on the screen only, never in the kept drawing.
  if (!hasFocus()) return;
  if (keyboardFocus_ && !focusPart_.isEmpty()) {
    const double k = logicalDpi() / kTwipsPerInch;
    const QRect part(QPointF(focusPart_.left() * k, focusPart_.top() * k).toPoint(),
                     QPointF(focusPart_.right() * k, focusPart_.bottom() * k).toPoint());
    // Inside the grid lines around the part.
    drawFocusRect(p, *this, part.adjusted(3, 3, -3, -3) & rect().adjusted(1, 1, -1, -1), toQColor(back_));
  } else {
    drawFocusRect(p, *this, rect().adjusted(1, 1, -1, -1), toQColor(back_));
  }
}

void PictureBox::setFocusPart(const QRectF& part) {
  focusPart_ = part;
  update();
  focusMark_->update();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  // A focus that comes back with its window keeps the way it first came.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) keyboardFocus_ = true;
  if (event->reason() == Qt::MouseFocusReason) keyboardFocus_ = false;
  focusMark_->setGeometry(rect());
  focusMark_->raise();
  focusMark_->show();
  QWidget::focusInEvent(event);
  emit focusIn(event->reason());
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  focusMark_->hide();
  QWidget::focusOutEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  keyboardFocus_ = false;
  update();
  focusMark_->update();
  const double k = logicalDpi() / kTwipsPerInch;
  emit mouseDown(event->button(), event->modifiers(), event->position().x() / k, event->position().y() / k);
  QWidget::mousePressEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                     key == Qt::Key_Home || key == Qt::Key_End;
  if (moves && !focusPart_.isEmpty() && !(event->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    keyboardFocus_ = true;
    update();
    focusMark_->update();
    emit navigationKey(key);
    return;
  }
  const QString text = event->text();
  // A digit held with Ctrl or the Super key is a command, not typing: it types nothing.
  const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier;
  if (text.size() == 1 && text.at(0).isDigit() && (event->modifiers() & ~typing)) {
    event->ignore();
    return;
  }
  if (text.size() == 1 && text.at(0).unicode() < 256 && !(event->modifiers() & Qt::AltModifier)) {
    event->accept();
    keyTime_ = keyPressTime(event->timestamp(), event->nativeScanCode());
    emit keyPress(text.at(0).unicode());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace quillbee
