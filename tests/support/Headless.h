#pragma once

#include <cstdlib>

namespace quillbee::test {

// Tests and probes run without a screen or a sound card unless the caller asks for one:
// Qt draws offscreen and the sounds go to ALSA's null device.
inline void useHeadlessDefaults() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("ALSA_CONFIG_PATH", QUILLBEE_SOURCE_DIR "/tests/ui/desktop/silent.asoundrc", 0);
}

// The program's texts in English for the tests, whatever language the machine is set to, unless
// QUILLBEE_TEST_LANGUAGE asks for the desktop's own (the tests of the start-up's language).
void useEnglishUnlessAsked();

}  // namespace quillbee::test
