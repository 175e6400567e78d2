#pragma once

#include <QWidget>

// A 3-D panel: a raised bevel around a caption that wraps inside it, in its own text and
// background colours and font.
class ThreeDPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ThreeDPanel(QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  void setColours(const QColor& text, const QColor& background);
  QColor textColour() const { return text_; }
  QColor backColour() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor text_{Qt::black};
  QColor back_{0xC0, 0xC0, 0xC0};
};
