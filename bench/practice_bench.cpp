// Practice inside the process: a digit key handled until the digit is in the picture, the drawing
// of a problem and the choice of the next one. What a child sees (the key through the X server to
// the pixels on the screen) is measured from outside by bench/xdrive.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "core/base/Random.h"
#include "core/practice/PracticeRun.h"
#include "core/practice/ProblemDrawing.h"
#include "support/RecordingPacing.h"
#include "support/Scopes.h"
#include "support/ScriptedRandom.h"
#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

namespace {

// The program's windows in Practice mode (factor 9, no pause), time passing only on a recording
// pacing so that the pause and the waited sound cost nothing.
struct PracticeWindow {
  PracticeWindow() {
    QFile ini(dir.path() + QStringLiteral("/vordan.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("1\r\n3,7\r\n0,0,1,0,8\r\n0,4,0\r\n");
    ini.close();
    quillbee::setEndProgram([] {});
    program = std::make_unique<quillbee::Program>(dir.path());
    program->about().Command1->click();
    w = program->main();
    w->cmdStart->click();
  }
  ~PracticeWindow() { program.reset(); }
  void key(char c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QString(QLatin1Char(c)));
    QCoreApplication::sendEvent(w->picPractice, &press);
    pacing.clear();
  }
  QTemporaryDir dir;
  quillbee::RecordingPacing pacing;
  quillbee::test::ScopedPacing installed{pacing};
  std::unique_ptr<quillbee::Program> program;
  frmTable* w = nullptr;
};

// Every problem is 9 x 9 = 81: the first digit is typed, the second completes it.
void BM_FirstDigitHandled(benchmark::State& state) {
  quillbee::ScriptedRandom nines({0.95});
  PracticeWindow pw;
  for (auto _ : state) {
    pw.key('8');
    state.PauseTiming();
    pw.key('1');
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstDigitHandled)->Unit(benchmark::kMicrosecond);

// The last digit: the digit in the picture, the judging, the score lines, and the next problem.
void BM_LastDigitHandledToNextProblem(benchmark::State& state) {
  quillbee::ScriptedRandom nines({0.95});
  PracticeWindow pw;
  for (auto _ : state) {
    state.PauseTiming();
    pw.key('8');
    state.ResumeTiming();
    pw.key('1');
  }
}
BENCHMARK(BM_LastDigitHandledToNextProblem)->Unit(benchmark::kMicrosecond);

void BM_DrawProblemIntoTheKeptImage(benchmark::State& state) {
  quillbee::PictureBox picture;
  picture.resize(345, 305);
  picture.setFont(quillbee::FontSpec{QStringLiteral("Arial"), 36});
  for (auto _ : state) {
    picture.clear();
    quillbee::drawProblem(picture, 3, 0.5, 7, 8, QStringLiteral("??"), quillbee::Rgb{});
  }
}
BENCHMARK(BM_DrawProblemIntoTheKeptImage)->Unit(benchmark::kMicrosecond);

void BM_NextProblem(benchmark::State& state) {
  quillbee::Randomize();
  std::array<bool, 4> ticked{true, false, true, true};
  for (auto _ : state) benchmark::DoNotOptimize(quillbee::chooseProblem(-1, ticked, 3));
}
BENCHMARK(BM_NextProblem);

}  // namespace
