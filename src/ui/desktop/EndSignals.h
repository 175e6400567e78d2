#pragma once

namespace quillbee {

// From now on SIGTERM, SIGINT and SIGHUP end the program through its event loop, at any moment:
// a wait in progress returns at once and so does every later one, no window is asked anything
// and nothing is written (the options are saved only by Exit). The program then exits with
// 128 + the signal's number.
void endOnSignals();

}  // namespace quillbee
