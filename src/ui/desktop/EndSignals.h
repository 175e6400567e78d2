#pragma once

namespace quillbee {

// From now on SIGTERM, SIGINT and SIGHUP end the program through its event loop, at any moment:
// a wait in progress returns at once and so does every later one, no window is asked anything
// and nothing is written (the options are saved only by Exit). The program then exits with
// 128 + the signal's number (exitStatus).
void endOnSignals();

// What the program exits with once its event loop has returned `loopStatus`: 128 + the number of
// the first end signal that came, whatever the loop says (a box open at Exit ends the program
// its own way), else `loopStatus`. From here on an end signal ends the program at once, as the
// system ends a program by default.
int exitStatus(int loopStatus);

}  // namespace quillbee
