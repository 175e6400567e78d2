#pragma once

#include <QString>
#include <QWidget>

#include "core/drawing/Surface.h"

namespace quillbee {

// A frame: a container with a background colour, an etched edge and an optional caption in
// the top edge. Disabling it disables everything inside it.
class Frame : public QWidget {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  void setCaptionColour(Rgb colour);
  void setBackColour(Rgb colour);
  Rgb backColour() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  Rgb captionColour_{0, 0, 0};
  Rgb back_{192, 192, 192};
};

}  // namespace quillbee
