#include "ui/widgets/ThreeDButton.h"

#include <qdrawutil.h>

#include <QPainter>

#include "ui/widgets/Controls.h"
#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/PushButton.h"

ThreeDButton::ThreeDButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  quillbee::usePlatformColours(this);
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
  // The desktop's button colours, face and caption from the same palette: an outline in its
  // shadow colour around a two-pixel bevel, light on the top and left and dark on the bottom
  // and right, swapped while the button is held down.
  const QPalette& colours = palette();
  const QColor face = colours.color(QPalette::Button);
  p.fillRect(r, face);
  p.setPen(colours.color(QPalette::Shadow));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), colours, down, 2);

  const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
  if (!icon().isNull()) {
    const QSize size = iconSize();
    const QPoint at = QPoint((r.width() - size.width()) / 2, (r.height() - size.height()) / 2) + shift;
    if (!isEnabled()) p.setOpacity(0.45);
    p.drawPixmap(at, icon().pixmap(size, devicePixelRatioF()));
    p.setOpacity(1.0);
  } else if (!text().isEmpty()) {
    p.setFont(font());
    p.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }

  if (hasFocus()) quillbee::drawFocusRect(p, *this, r.adjusted(4, 4, -4, -4), face);
}
