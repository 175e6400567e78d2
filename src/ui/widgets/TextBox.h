#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace quillbee {

// A multi-line text box that shows a fixed text: a white box with a sunken edge and the text's
// lines from the top left, in the box's font. It takes the focus (and shows it), Tab moves on,
// and Ctrl+C copies the whole text. As in a text editor that can only be read, a caret shows
// where the keys are: the arrows move it by a character or a line, Home and End to the line's
// ends, Ctrl+Home and Ctrl+End (and PageUp, PageDown) to the text's, and a screen reader reads
// where it goes. Nothing about it is measured or laid out until it is first painted, so a window
// with one comes up at once.
class TextBox : public QWidget {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  // Lines end in "\r\n" or "\n".
  void setPlainText(const QString& text);
  QString toPlainText() const { return text_; }
  // The text as it shows, one "\n" between lines, and the caret's place in it.
  QString shownText() const;
  int caret() const { return caret_; }
  void setCaret(int position);
  // The text's colour and the box's (its palette's Text and Base).
  void setColours(const QColor& text, const QColor& base);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString text_;
  int caret_ = 0;
};

}  // namespace quillbee
