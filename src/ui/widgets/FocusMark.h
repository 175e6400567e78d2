#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QPainter;

namespace quillbee {

// The program's mark of the keyboard focus, as a classic desktop draws it: a dotted rectangle
// (one dot, one gap) just inside `rect`, in `colour`.
void drawFocusMark(QPainter& p, const QRect& rect, const QColor& colour);

// Black or white, whichever stands out on `background`.
QColor focusMarkColourOn(const QColor& background);

// A dotted focus rectangle drawn over a stock control (option button, check box, scroll bar,
// text box) while it has the keyboard focus, whatever the style does: some styles show the
// focus only after keys have been used, some in a colour that vanishes on the program's blue
// and red frames. The mark is a transparent child laid over the control; it takes no input.
class FocusMark : public QWidget {
  Q_OBJECT
 public:
  static void attach(QWidget* control);
  // Attaches a mark to every option button, check box, scroll bar and text box in `window`
  // that can take the focus.
  static void attachAll(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit FocusMark(QWidget* control);
  void follow();
  QRect markRect() const;
  QColor markColour() const;

  QWidget* control_;
};

}  // namespace quillbee
