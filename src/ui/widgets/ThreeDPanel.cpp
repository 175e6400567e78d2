#include "ui/widgets/ThreeDPanel.h"

#include <QPainter>

#include "ui/widgets/Bevel.h"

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
  const QColor light = back_.lighter(170);
  const QColor shadow = back_.darker(200);
  quillbee::drawBevel(p, r, kBevel, light, shadow);
  p.setPen(text_);
  p.setFont(font());
  p.drawText(r.adjusted(kBevel + 4, kBevel + 2, -kBevel - 4, -kBevel - 2), Qt::AlignCenter | Qt::TextWordWrap,
             caption_);
}
