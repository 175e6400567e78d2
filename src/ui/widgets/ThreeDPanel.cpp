/*
 * Paints a raised panel with a centred, wrapping caption; the setters store their values and
 * schedule a repaint.
 */
#include "ui/widgets/ThreeDPanel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace {
constexpr int kBevel = 2;
}

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ThreeDPanel::setCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

void ThreeDPanel::setColours(const QColor& text, const QColor& background) {
  text_ = text;
  back_ = background;
  update();
}

void ThreeDPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, back_);
  // A raised edge in lighter and darker shades of the background; the last column and row
  // stay the background's.
  QPalette edge;
  edge.setColor(QPalette::Light, back_.lighter(170));
  // A factor of 200 halves the brightness: the default grey 0xC0 gives 0x60.
  edge.setColor(QPalette::Dark, back_.darker(200));
  qDrawShadePanel(&p, r.adjusted(0, 0, -1, -1), edge, false, kBevel);
  p.setPen(text_);
  p.setFont(font());
  // The caption is inset 6 pixels at the sides and 4 above and below, so a 120 by 40 panel leaves
  // 108 by 32.
  p.drawText(r.adjusted(kBevel + 4, kBevel + 2, -kBevel - 4, -kBevel - 2), Qt::AlignCenter | Qt::TextWordWrap,
             caption_);
}
