#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>

class QPainter;
class QWidget;

namespace quillbee {

// How wide the focus mark is, in pixels.
inline constexpr int kMarkWidth = 2;

// The program's style: the desktop's own, except that the keyboard focus is always marked, on
// every control that takes it, however it got there (some styles mark it only after keys were
// used, some in a colour that vanishes on the program's blue and red frames). The mark is a solid
// rectangle kMarkWidth pixels wide, in a colour that stands out on what is around it: around the
// caption of a button, in the caption's colour; around the caption of an option button or a check
// box, in the caption's colour and reaching above and below the control, whose caption fills its
// height; inside the thumb of a scroll bar and along the frame of a text view; and inside a control
// that paints itself (drawFocusRect). An option button's or check box's caption sits close enough
// to its indicator that the mark around it stays clear of the caption.
class FocusStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Over `base`, or over the desktop's style when none is given.
  explicit FocusStyle(QStyle* base = nullptr);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};

// Puts the program's style over the desktop's for the whole program; run once at start-up,
// before any window exists.
void installFocusStyle();

// Marks the focus of a control that paints itself: the dotted rectangle along the inside of
// `rect`, in black or white, whichever stands out on `background`; without a background, in the
// colour of the control's text.
void drawFocusRect(QPainter& painter, const QWidget& control, const QRect& rect, const QColor& background = {});

}  // namespace quillbee
