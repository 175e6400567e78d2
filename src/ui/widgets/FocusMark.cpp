#include "ui/widgets/FocusMark.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>

namespace quillbee {

void drawFocusMark(QPainter& p, const QRect& rect, const QColor& colour) {
  if (rect.width() < 2 || rect.height() < 2) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(colour, 1);
  pen.setDashPattern({1.0, 1.0});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect.adjusted(0, 0, -1, -1));
  p.restore();
}

QColor focusMarkColourOn(const QColor& background) {
  return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void FocusMark::attach(QWidget* control) {
  if (control->findChild<FocusMark*>(QString(), Qt::FindDirectChildrenOnly)) return;
  new FocusMark(control);
}

void FocusMark::attachAll(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool stock = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QScrollBar*>(w) ||
                       qobject_cast<QTextEdit*>(w);
    // A text box's own scroll bars take no focus.
    if (stock && w->focusPolicy() != Qt::NoFocus) attach(w);
  }
}

FocusMark::FocusMark(QWidget* control) : QWidget(control), control_(control) {
  setObjectName(QStringLiteral("focusMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  control->installEventFilter(this);
  if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    // The mark sits in the thumb and moves with it.
    connect(slider, &QAbstractSlider::valueChanged, this, qOverload<>(&QWidget::update));
    connect(slider, &QAbstractSlider::sliderMoved, this, qOverload<>(&QWidget::update));
    connect(slider, &QAbstractSlider::rangeChanged, this, qOverload<>(&QWidget::update));
  }
  follow();
  setVisible(control->hasFocus());
}

void FocusMark::follow() {
  // Over a text box, the mark lies over its text area, inside its frame.
  auto* text = qobject_cast<QTextEdit*>(control_);
  setGeometry(text ? text->viewport()->geometry() : control_->rect());
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    switch (event->type()) {
      case QEvent::FocusIn:
        follow();
        show();
        raise();
        update();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Resize:
      case QEvent::LayoutRequest:
        follow();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QRect FocusMark::markRect() const {
  QStyle* style = control_->style();
  if (auto* button = qobject_cast<QAbstractButton*>(control_)) {
    // Around the caption, as the style lays it out.
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    const auto element =
        qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxFocusRect : QStyle::SE_RadioButtonFocusRect;
    const QRect r = style->subElementRect(element, &opt, button).intersected(rect());
    return r.isEmpty() ? rect() : r;
  }
  if (auto* bar = qobject_cast<QScrollBar*>(control_)) {
    // Inside the thumb.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    return thumb.adjusted(2, 2, -2, -2);
  }
  return rect().adjusted(1, 1, -1, -1);
}

QColor FocusMark::markColour() const {
  const QPalette& pal = control_->palette();
  if (qobject_cast<QScrollBar*>(control_)) return focusMarkColourOn(pal.color(QPalette::Button));
  if (qobject_cast<QTextEdit*>(control_)) return pal.color(QPalette::Text);
  // The caption's own colour, which the layout chose to stand out on the frame.
  return pal.color(control_->foregroundRole());
}

void FocusMark::paintEvent(QPaintEvent*) {
  if (!control_->hasFocus()) return;
  QPainter p(this);
  drawFocusMark(p, markRect(), markColour());
}

}  // namespace quillbee
