#include "ui/widgets/Frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "core/drawing/Contrast.h"
#include "ui/widgets/PainterSurface.h"

namespace quillbee {

Frame::Frame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  if (!caption.isEmpty()) setAccessibleName(QString(caption).remove(u'&'));
  update();
}

void Frame::setCaptionColour(Rgb colour) {
  captionColour_ = colour;
  update();
}

void Frame::setBackColour(Rgb colour) {
  back_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(colour));
  setPalette(pal);
  update();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(back_));
  const QFontMetrics fm(font());
  // The edge runs through the middle of the caption line.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  const QRect edge = rect().adjusted(0, top, -2, -2);
  const QColor dark = toQColor(back_).darker(170);
  p.setPen(dark);
  p.drawRect(edge);
  p.setPen(QColor(255, 255, 255, 170));
  p.drawRect(edge.translated(1, 1));
  if (!caption_.isEmpty()) {
    const QString text = QString(caption_).remove(u'&');
    // From the frame's left edge, or its right one in a frame laid out from right to left.
    const int x = 8;
    const QRect textRect =
        QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, fm.horizontalAdvance(text) + 4, fm.height()));
    p.fillRect(textRect, toQColor(back_));
    p.setPen(toQColor(isEnabled() ? captionColour_ : dimmedText(captionColour_, back_)));
    p.setFont(font());
    p.drawText(textRect, Qt::AlignCenter, text);
  }
}

}  // namespace quillbee
