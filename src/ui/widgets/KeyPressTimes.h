#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cstdint>
#include <deque>
#include <utility>

namespace quillbee {

// The window system's time of each key press, as the X server stamped it, kept until the key
// reaches its control. A screen reader that listens to the keys is handed each key first and
// hands it back as a copy without its time; the copy keeps its key code, by which its time is
// found here.
class KeyPressTimes : public QAbstractNativeEventFilter {
 public:
  // The one that watches the application's keys, watching from the first call.
  static KeyPressTimes& instance();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  // A press of `keyCode` stamped `time` (milliseconds of the window system's clock).
  void pressed(std::uint32_t keyCode, unsigned long time);
  // The time of the oldest press of `keyCode` not yet taken, and that press is taken; 0 where
  // none is kept. Presses that no control took (keys of other controls) are let go once they are
  // kKeptMilliseconds older than the newest.
  unsigned long take(std::uint32_t keyCode);

  static constexpr unsigned long kKeptMilliseconds = 5000;

 private:
  std::deque<std::pair<std::uint32_t, unsigned long>> presses_;
};

// The time a key event was pressed: its own where it has one, else the one kept for its key
// code; 0 where neither is known (a key made by the program).
unsigned long keyPressTime(unsigned long eventTime, std::uint32_t keyCode);

}  // namespace quillbee
