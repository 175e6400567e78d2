#include "ui/widgets/KeyPressTimes.h"

#include <QCoreApplication>
#include <cstring>

namespace quillbee {

KeyPressTimes& KeyPressTimes::instance() {
  static KeyPressTimes* times = [] {
    auto* made = new KeyPressTimes;
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(made);
    return made;
  }();
  return *times;
}

bool KeyPressTimes::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !message) return false;
  // An X event as it came on the wire: its kind (the top bit says it was sent by a client), for
  // a key press its key code, then the sequence number and the server's time.
  const auto* bytes = static_cast<const unsigned char*>(message);
  constexpr unsigned char kKeyPress = 2;
  if ((bytes[0] & 0x7F) != kKeyPress) return false;
  std::uint32_t time = 0;
  std::memcpy(&time, bytes + 4, sizeof time);
  pressed(bytes[1], time);
  return false;
}

void KeyPressTimes::pressed(std::uint32_t keyCode, unsigned long time) {
  presses_.emplace_back(keyCode, time);
  while (!presses_.empty() && presses_.front().second + kKeptMilliseconds < time) presses_.pop_front();
}

unsigned long KeyPressTimes::take(std::uint32_t keyCode) {
  for (auto it = presses_.begin(); it != presses_.end(); ++it) {
    if (it->first != keyCode) continue;
    const unsigned long time = it->second;
    presses_.erase(it);
    return time;
  }
  return 0;
}

unsigned long keyPressTime(unsigned long eventTime, std::uint32_t keyCode) {
  const unsigned long kept = KeyPressTimes::instance().take(keyCode);
  return eventTime != 0 ? eventTime : kept;
}

}  // namespace quillbee
