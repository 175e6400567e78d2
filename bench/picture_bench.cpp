// A picture's first show: from the call that shows it to its pixels painted, with the picture
// never shown before (its pixels read from the program's resources and its words laid on them),
// on the offscreen screen of one device pixel per pixel; and what preparing it costs at two and
// three.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "ui/widgets/BitmapIconEngine.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/ThreeDButton.h"

namespace {

QIcon unprepared(const char* name) { return QIcon(new quillbee::BitmapIconEngine(*quillbee::builtPicture(name))); }

// Shows a control and waits until the screen has it, so that a repaint paints.
void showOnScreen(QWidget& control) {
  control.show();
  for (int i = 0; i < 100 && !control.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
}

// GO turning into STOP on the Start button.
void BM_FirstShowStopSignOnStart(benchmark::State& state) {
  ThreeDButton button;
  button.resize(73, 33);
  button.setIconSize(QSize(32, 32));
  button.setPicture(unprepared("go"));
  showOnScreen(button);
  for (auto _ : state) {
    state.PauseTiming();
    const QIcon stop = unprepared("stop");
    state.ResumeTiming();
    button.setPicture(stop);  // paints at once
  }
}
BENCHMARK(BM_FirstShowStopSignOnStart)->Unit(benchmark::kMicrosecond);

// The first-place ribbon on the results.
void BM_FirstShowRibbonOnResults(benchmark::State& state) {
  quillbee::ImageBox box;
  box.resize(162, 177);
  showOnScreen(box);
  for (auto _ : state) {
    state.PauseTiming();
    const QIcon ribbon = unprepared("ribbon1");
    state.ResumeTiming();
    box.setPicture(ribbon);
    box.repaint();
  }
}
BENCHMARK(BM_FirstShowRibbonOnResults)->Unit(benchmark::kMicrosecond);

// A picture prepared at its own size at a ratio of device pixels to pixels (the argument).
void BM_PreparePicture(benchmark::State& state, const char* name, QSize size) {
  const qreal ratio = qreal(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    const QIcon picture = unprepared(name);
    state.ResumeTiming();
    benchmark::DoNotOptimize(picture.pixmap(size, ratio));
  }
}
BENCHMARK_CAPTURE(BM_PreparePicture, ribbon1, "ribbon1", QSize(162, 177))
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreparePicture, about, "about", QSize(180, 200))->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
