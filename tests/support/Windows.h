#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "support/RecordingPacing.h"
#include "support/Scopes.h"
#include "support/TempFolder.h"

class frmAbout;
class frmTable;

namespace quillbee {
class Program;
}

namespace quillbee::test {

// The program's windows as the program starts them, in a scratch program folder holding
// `settings` (the shipped file when empty). The main window exists once OK has been pressed.
// Time passes only on pacing(): pauses, waited sounds and the clock's ticks return at once and
// are recorded there.
class ProgramWindows {
 public:
  explicit ProgramWindows(const QByteArray& settings = QByteArray());
  ~ProgramWindows();

  Program& program() { return *program_; }
  frmAbout& about();
  frmTable& main();  // presses OK on the about window first if needed
  TempFolder& folder() { return folder_; }
  RecordingPacing& pacing() { return pacing_; }
  int ended() const { return ended_; }

 private:
  RecordingPacing pacing_;
  ScopedPacing pacingInstalled_{pacing_};
  int ended_ = 0;
  ScopedEndProgram endInstalled_{[this] { ++ended_; }};
  TempFolder folder_;
  std::unique_ptr<Program> program_;
};

// Finds a control by its layout name ("optFactor(3)").
template <typename T = QWidget>
T* control(QWidget& window, const QString& name) {
  return window.findChild<T*>(name);
}

// Saves a window's picture for people to look at, under the build folder's screenshots/.
QImage screenshot(QWidget& w, const QString& name);
void keepScreenshot(const QImage& image, const QString& name);

// What `window` shows of `control` and `margin` pixels around it (a focus mark may reach out of
// the control).
QImage aroundOnScreen(QWidget& window, const QWidget* control, int margin = 4);

// The program in a language for the scope's lifetime ("de", "pt_BR"; "en" for English), and in
// English again afterwards.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QString& name);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

}  // namespace quillbee::test
