#pragma once

#include <QWidget>
#include <memory>

#include "core/sound/Pacing.h"

// A vertical spin button: an up arrow above a down arrow, in the desktop's button colours. Each
// press raises one event; holding an arrow down repeats it (timed by the program's pacing).
class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent = nullptr);
  ~SpinButton() override;

 signals:
  void spinUp();
  void spinDown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Arrow { None, Up, Down };
  void fire();
  QRect arrowRect(Arrow a) const;

  Arrow held_ = Arrow::None;
  std::unique_ptr<quillbee::Ticker> repeat_;  // the repeat while an arrow is held down
};
