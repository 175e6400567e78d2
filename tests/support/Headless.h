#pragma once

#include <cstdlib>

namespace quillbee::test {

// Tests and probes run without a screen or a sound card unless the caller asks for one:
// Qt draws offscreen and the sounds go to ALSA's null device.
inline void useHeadlessDefaults() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("ALSA_CONFIG_PATH", QUILLBEE_SOURCE_DIR "/tests/ui/desktop/silent.asoundrc", 0);
}

}  // namespace quillbee::test
