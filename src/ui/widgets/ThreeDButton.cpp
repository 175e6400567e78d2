#include "ui/widgets/ThreeDButton.h"

#include <qdrawutil.h>

#include <QPainter>

#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/PushButton.h"

ThreeDButton::ThreeDButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ThreeDButton::setPicture(const QIcon& picture) {
  setIcon(picture);
  repaint();
}

QSize ThreeDButton::sizeHint() const { return {73, 33}; }

bool ThreeDButton::event(QEvent* event) {
  return quillbee::PushButton::pressOnShortcut(this, event) || QAbstractButton::event(event);
}

void ThreeDButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  const QColor face(0xC0, 0xC0, 0xC0);
  p.fillRect(r, face);

  // Two-pixel bevel: light on the top and left, shadow on the bottom and right, swapped
  // while the button is held down; a black outline around it.
  QPalette edge;
  edge.setColor(QPalette::Light, Qt::white);
  edge.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  qDrawShadePanel(&p, r.adjusted(1, 1, -2, -2), edge, down, 2);

  const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
  if (!icon().isNull()) {
    const QSize size = iconSize();
    const QPoint at = QPoint((r.width() - size.width()) / 2, (r.height() - size.height()) / 2) + shift;
    if (!isEnabled()) p.setOpacity(0.45);
    p.drawPixmap(at, icon().pixmap(size, devicePixelRatioF()));
    p.setOpacity(1.0);
  } else if (!text().isEmpty()) {
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
    p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }

  if (hasFocus()) quillbee::drawFocusRect(p, *this, r.adjusted(4, 4, -4, -4), face);
}
