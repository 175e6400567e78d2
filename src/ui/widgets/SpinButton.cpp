#include "ui/widgets/SpinButton.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "core/sound/Pacing.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FocusStyle.h"

namespace {
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 90;
}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  quillbee::usePlatformColours(this);
}

SpinButton::~SpinButton() = default;

QRect SpinButton::arrowRect(Arrow a) const {
  const int half = height() / 2;
  return a == Arrow::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void SpinButton::fire() {
  if (held_ == Arrow::Up) emit spinUp();
  if (held_ == Arrow::Down) emit spinDown();
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  held_ = arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
  update();
  fire();
  // Held down, the arrow repeats: a first pause, then quicker steps.
  repeat_ = quillbee::pacing().ticker([this] {
    repeat_->start(kRepeatMs);
    fire();
  });
  repeat_->start(kFirstRepeatMs);
}

void SpinButton::mouseReleaseEvent(QMouseEvent*) {
  if (repeat_) repeat_->stop();
  held_ = Arrow::None;
  update();
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    emit spinUp();
  } else if (event->key() == Qt::Key_Down) {
    emit spinDown();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void SpinButton::paintEvent(QPaintEvent*) {
  // The desktop's button colours: each arrow a raised button (sunken while held) with the arrow
  // in the button text colour on the button face.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QPalette& colours = palette();
  const QColor face = colours.color(QPalette::Button);
  for (Arrow a : {Arrow::Up, Arrow::Down}) {
    const QRect r = arrowRect(a);
    const bool down = held_ == a;
    p.fillRect(r, face);
    p.setBrush(Qt::NoBrush);
    p.setPen(colours.color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), colours, down, 1);

    const int cx = r.center().x() + (down ? 1 : 0);
    const int cy = r.center().y() + (down ? 1 : 0);
    const int s = std::max(2, std::min(r.width(), r.height()) / 4);
    QPolygon tri;
    if (a == Arrow::Up) {
      tri << QPoint(cx - s, cy + s / 2) << QPoint(cx + s, cy + s / 2) << QPoint(cx, cy - s / 2 - 1);
    } else {
      tri << QPoint(cx - s, cy - s / 2) << QPoint(cx + s, cy - s / 2) << QPoint(cx, cy + s / 2 + 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawPolygon(tri);
  }
  // Inside the arrows' bevels, on their face.
  if (hasFocus()) quillbee::drawFocusRect(p, *this, rect().adjusted(3, 3, -3, -3), face);
}
