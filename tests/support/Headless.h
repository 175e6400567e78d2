#pragma once

#include <cstdlib>

namespace quillbee::test {

// Tests and probes run without a screen or a sound card unless the caller asks for one:
// Qt draws offscreen and the sound library plays on its silent driver.
inline void useHeadlessDefaults() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace quillbee::test
