#pragma once

#include <QLabel>

#include "core/drawing/Surface.h"

namespace quillbee {

// A label with an opaque background; its caption wraps at word boundaries, and it may have a
// one-pixel single-line border (a plain QFrame box, black whatever the caption's colour).
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  QString caption() const { return text(); }
  void setSingleBorder(bool on);
  bool singleBorder() const { return frameShape() == QFrame::Box; }
  // What the label is for: its accessible name while its caption is empty (otherwise a screen
  // reader reads the caption).
  void setPurpose(const QString& purpose);
  // Repaints at once, so the text is on the screen while the program goes on working.
  void Refresh() { repaint(); }

 signals:
  void clicked();

 protected:
  void initStyleOption(QStyleOptionFrame* option) const override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString purpose_;
};

}  // namespace quillbee
