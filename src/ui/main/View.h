#pragma once

#include "core/practice/PracticeRun.h"

namespace quillbee {

// What the main window shows in one of its views: the study view, and the practice view's
// idle, running, results and review phases. viewFor chooses the one for where the window
// stands; frmTable::ShowView applies it whole, at each step where the window takes on a look.
struct View {
  // The study half (the study table and its hint) or the practice half (the practice picture
  // with the start, timer and delay frames).
  bool study = false;

  // Inside the practice picture.
  bool keypad = false;
  bool results = false;
  bool review = false;
  bool reviewHeadings = false;  // "Your Answer:" and "Correct:", emphasised

  // Beside it.
  bool commands = true;    // Info, Help and Exit
  bool print = true;       // the worksheet button and its label
  bool stopShown = false;  // "Stop Practice" and the stop picture, else "Start Practice" and GO

  // Which frames take clicks.
  bool modeEnabled = true;
  bool timerEnabled = true;
  bool choicesEnabled = true;  // the start/print, operation, factor and delay frames

  // The window's keyboard roles: Enter and Esc.
  enum class Keys { StartOnEnter, StopOnEsc, ResultsOnEnter, ReviewNextAndStop };
  Keys keys = Keys::StartOnEnter;
};

inline constexpr View kStudyView{.study = true};

inline constexpr View kIdleView{};

inline constexpr View kRunningView{.keypad = true,
                                   .commands = false,
                                   .print = false,
                                   .stopShown = true,
                                   .modeEnabled = false,
                                   .timerEnabled = false,
                                   .keys = View::Keys::StopOnEsc};

// The results and the review keep the look of the run that ended ("Stop Practice", the commands
// and the worksheet button away) until the idle view is restored, and take no other clicks.
inline constexpr View kResultsView{.results = true,
                                   .commands = false,
                                   .print = false,
                                   .stopShown = true,
                                   .modeEnabled = false,
                                   .timerEnabled = false,
                                   .choicesEnabled = false,
                                   .keys = View::Keys::ResultsOnEnter};

inline constexpr View kReviewView{.review = true,
                                  .reviewHeadings = true,
                                  .commands = false,
                                  .print = false,
                                  .stopShown = true,
                                  .modeEnabled = false,
                                  .timerEnabled = false,
                                  .choicesEnabled = false,
                                  .keys = View::Keys::ReviewNextAndStop};

// The view for the mode (gMode: 0 study, 1 practice) and, in practice, the run's phase.
constexpr const View& viewFor(Phase phase, int mode) {
  if (mode == 0) return kStudyView;
  switch (phase) {
    case Phase::Running:
      return kRunningView;
    case Phase::Results:
      return kResultsView;
    case Phase::Review:
      return kReviewView;
    case Phase::Idle:
      break;
  }
  return kIdleView;
}

}  // namespace quillbee
