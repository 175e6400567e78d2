#include "ui/widgets/FocusStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace quillbee {

namespace {

// Between an option button's or check box's indicator and its caption.
constexpr int kLabelSpacing = 3;
// Between a caption and the focus mark around it, across and down.
constexpr int kMarkGapX = 1;
constexpr int kMarkGapY = 1;

QColor markColour(const QStyleOption& option, const QWidget* widget) {
  const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
  if (focus && focus->backgroundColor.isValid())
    return focus->backgroundColor.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  return option.palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
}

void drawMark(QPainter& p, const QRect& rect, const QColor& colour) {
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

}  // namespace

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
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
    drawMark(*painter, thumb.adjusted(2, 2, -2, -2),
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
  // Around the caption as it is laid out, a pixel clear of it, inside the control.
  const bool radio = element == SE_RadioButtonFocusRect;
  const QRect contents = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget);
  const QRect text =
      itemTextRect(option->fontMetrics, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                   option->state & State_Enabled, button->text);
  return visualRect(
      option->direction, option->rect,
      text.adjusted(-kMarkGapX - 1, -kMarkGapY - 1, kMarkGapX + 1, kMarkGapY + 1).intersected(option->rect));
}

void installFocusStyle() {
  // Over the style the desktop chose for this program.
  QApplication::setStyle(new FocusStyle(QStyleFactory::create(QApplication::style()->name())));
}

void drawFocusRect(QPainter& painter, const QWidget& control, const QRect& rect, const QColor& background) {
  QStyleOptionFocusRect option;
  option.initFrom(&control);
  option.rect = rect;
  option.backgroundColor = background;
  control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &control);
}

}  // namespace quillbee
