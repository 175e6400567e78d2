#include "ui/main/ThreeDPanel.h"

#include <QPainter>

namespace {
constexpr int kBevel = 2;
}

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ThreeDPanel::setCaption(const QString& caption) {
  caption_ = caption;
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
  const QColor light = back_.lighter(170);
  const QColor shadow = back_.darker(200);
  for (int i = 0; i < kBevel; ++i) {
    const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(shadow);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
  p.setPen(text_);
  p.setFont(font());
  p.drawText(r.adjusted(kBevel + 4, kBevel + 2, -kBevel - 4, -kBevel - 2), Qt::AlignCenter | Qt::TextWordWrap,
             caption_);
}
