/*
 * Zeroes even gStudyType and gTimeLimit, whose accepted ranges start at 1, until settingsToGlobals
 * refills them.
 */
#include "core/options/Globals.h"

namespace quillbee {

void resetGlobals() {
  gAppPath.clear();
  gMode = gStudyType = gStudyFactor = gPracticeFactor = 0;
  gPracticeTypes.fill(0);
  gTimerMode = gTimeLimit = gDelay = gPicNumber = gPicFactor = 0;
}

}  // namespace quillbee
