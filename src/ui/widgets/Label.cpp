#include "ui/widgets/Label.h"

#include <QMouseEvent>
#include <QStyleOptionFrame>

namespace quillbee {

Label::Label(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(caption.isEmpty() ? purpose_ : QString());
}

void Label::setPurpose(const QString& purpose) {
  purpose_ = purpose;
  setAccessibleName(text().isEmpty() ? purpose_ : QString());
}

void Label::setSingleBorder(bool on) {
  setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
  setIndent(0);  // the caption starts right inside the border, framed or not
}

void Label::initStyleOption(QStyleOptionFrame* option) const {
  QLabel::initStyleOption(option);
  // A plain frame takes the caption's colour; the border is black instead.
  option->palette.setColor(QPalette::WindowText, Qt::black);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace quillbee
