// Benchmarks: building the worksheet page and writing it as a PDF file (the goal is under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/base/Random.h"
#include "core/worksheet/WorksheetPage.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/widgets/Fonts.h"

namespace {

void BM_WorksheetPageToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("worksheet.pdf"));
  quillbee::Randomize();
  for (auto _ : state) {
    const quillbee::WorksheetPage page = quillbee::makeWorksheetPage({true, true, true, true}, 4, -1);
    // Nothing when the file was written; what went wrong otherwise.
    if (quillbee::saveWorksheetPdf(path, page)) {
      state.SkipWithError("the PDF could not be written");
      break;
    }
  }
}
BENCHMARK(BM_WorksheetPageToPdf)->Unit(benchmark::kMillisecond);

void BM_WorksheetProblems(benchmark::State& state) {
  quillbee::Randomize();
  for (auto _ : state) benchmark::DoNotOptimize(quillbee::chooseWorksheetProblems({true, true, true, true}, 4, -1));
}
BENCHMARK(BM_WorksheetProblems)->Unit(benchmark::kMicrosecond);

}  // namespace
