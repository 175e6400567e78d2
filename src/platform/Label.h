#pragma once

#include <QLabel>

#include "platform/Surface.h"

namespace quillbee {

// A label with an opaque background; its caption wraps at word boundaries, and it may have a
// one-pixel single-line border.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void setCaption(const QString& caption) { setText(caption); }
  QString caption() const { return text(); }
  void setSingleBorder(bool on);
  bool singleBorder() const { return border_; }
  // Repaints at once, so the text is on the screen while the program goes on working.
  void Refresh() { repaint(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool border_ = false;
};

}  // namespace quillbee
