// Benchmarks: how much of a core the pause uses, how fast the program starts, and what
// reading and writing the options costs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "core/options/Globals.h"
#include "core/options/Settings.h"
#include "core/sound/Sound.h"
#include "support/Headless.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/BuiltPictures.h"

extern char** environ;

namespace {

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU time of a one-second pause as a share of its wall time (the goal is under 1 %).
void BM_WaitSecondsCpuShare(benchmark::State& state) {
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double c0 = threadCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    quillbee::WaitSeconds(1.0f);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += threadCpuSeconds() - c0;
  }
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_WaitSecondsCpuShare)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// From starting the process to the start-up window painted offscreen, settings and all (on a
// screen, bench/xdrive measures the first pixel the child sees).
void BM_StartupWindowPaintedOffscreen(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char probe[] = QUILLBEE_PROBE;
  char folder[] = QUILLBEE_STAGE_DIR;
  char* argv[] = {probe, folder, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, probe, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the probe");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the probe failed");
      break;
    }
  }
}
BENCHMARK(BM_StartupWindowPaintedOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadSettings(benchmark::State& state) {
  QTemporaryDir dir;
  quillbee::gAppPath = dir.path() + u'/';
  QFile f(quillbee::gAppPath + QStringLiteral("vordan.ini"));
  if (f.open(QIODevice::WriteOnly)) f.write("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  f.close();
  for (auto _ : state) {
    quillbee::ReadSettings();
    benchmark::DoNotOptimize(quillbee::gDelay);
  }
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

void BM_WriteSettings(benchmark::State& state) {
  QTemporaryDir dir;
  quillbee::gAppPath = dir.path() + u'/';
  quillbee::settingsToGlobals(quillbee::defaultSettings());
  for (auto _ : state) benchmark::DoNotOptimize(quillbee::WriteSettings());
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

// One application for the benchmarks that need windows; offscreen unless a display is asked for.
int main(int argc, char** argv) {
  quillbee::test::useHeadlessDefaults();
  QApplication app(argc, argv);
  quillbee::prepareProgram();
  quillbee::setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
