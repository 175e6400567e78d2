#include "ui/widgets/FocusStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace quillbee {

namespace {

// Between an option button's or check box's indicator and its caption.
constexpr int kLabelSpacing = 3;
// Between a caption and the focus mark around it.
constexpr int kMarkGap = 1;

QColor markColour(const QStyleOption& option, const QWidget* widget) {
  const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
  if (focus && focus->backgroundColor.isValid())
    return focus->backgroundColor.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  return option.palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
}

void drawMark(QPainter& p, const QRect& rect, const QColor& colour) {
  if (rect.width() < 2 * kMarkWidth || rect.height() < 2 * kMarkWidth) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const int w = kMarkWidth;
  for (const QRect& side :
       {QRect(rect.left(), rect.top(), rect.width(), w), QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w),
        QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w),
        QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w)})
    p.fillRect(side, colour);
  p.restore();
}

}  // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    // An option button's or check box's mark stands around it, over its container (CaptionMark).
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) return;
    drawMark(*painter, option->rect, markColour(*option, widget));
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Some styles leave a push button's focus to its bevel, shown only after keys were used.
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    drawMark(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
             option->palette.color(QPalette::ButtonText));
  }
  // A text view's contents cover all but its frame: the mark runs along the frame.
  if (element == CE_ShapedFrame && (option->state & State_HasFocus) &&
      qobject_cast<const QAbstractScrollArea*>(widget)) {
    drawMark(*painter, option->rect, option->palette.color(QPalette::Text));
  }
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
    // Inside the thumb, so it moves with it.
    const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
    drawMark(*painter, thumb.adjusted(1, 1, -1, -1),
             option->palette.color(QPalette::Button).lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
  }
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) return kLabelSpacing;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FocusStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  if (element != SE_RadioButtonFocusRect && element != SE_CheckBoxFocusRect)
    return QProxyStyle::subElementRect(element, option, widget);
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!button || button->text.isEmpty()) return QProxyStyle::subElementRect(element, option, widget);
  // Around the caption as it is laid out, a pixel clear of it: above and below it reaches out of
  // the control, into the room between it and the next one (its caption fills its height).
  const bool radio = element == SE_RadioButtonFocusRect;
  const QRect contents = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget);
  const QRect text =
      itemTextRect(option->fontMetrics, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                   option->state & State_Enabled, button->text);
  const int out = kMarkGap + kMarkWidth;
  return visualRect(option->direction, option->rect, text.adjusted(-out, -out, out, out));
}

namespace {

// The focus mark of an option button or a check box, around its caption and partly outside the
// control, where the control cannot paint: a frame of its own over the control's container. Clicks
// go through it, and a screen reader does not see it (a focus frame is no control). It follows the
// focus from control to control, and goes with the window it stands in.
class CaptionMark : public QFocusFrame {
 public:
  CaptionMark() : QFocusFrame(nullptr) {}

  static void follow(QWidget* focused) {
    static QPointer<CaptionMark> mark;
    auto* button = qobject_cast<QAbstractButton*>(focused);
    if (!(qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) || !button->parentWidget()) {
      if (mark) mark->hide();
      return;
    }
    if (!mark) mark = new CaptionMark;
    mark->around(button);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawMark(p, rect(), colour_);
  }

 private:
  void around(QAbstractButton* button) {
    if (parentWidget() != button->parentWidget()) setParent(button->parentWidget());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect ring = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &option, button);
    colour_ = button->palette().color(button->foregroundRole());
    setGeometry(ring.translated(button->pos()));
    raise();
    show();
    update();
  }

  QColor colour_;
};

}  // namespace

void installFocusStyle() {
  // Over the style the desktop chose for this program.
  QApplication::setStyle(new FocusStyle(QStyleFactory::create(QApplication::style()->name())));
  static const bool following = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { CaptionMark::follow(now); });
    return true;
  }();
  (void)following;
}

void drawFocusRect(QPainter& painter, const QWidget& control, const QRect& rect, const QColor& background) {
  QStyleOptionFocusRect option;
  option.initFrom(&control);
  option.rect = rect;
  option.backgroundColor = background;
  control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
}

}  // namespace quillbee
