#include "ui/widgets/Fonts.h"

#include <pthread.h>
#include <signal.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <thread>

namespace quillbee {

const std::vector<std::pair<QString, QString>>& fontStandIns() {
  static const std::vector<std::pair<QString, QString>> faces{
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
      {QStringLiteral("Britannic Bold"), QStringLiteral("DejaVu Sans Condensed")},
  };
  return faces;
}

QString installedFace(const QString& face) {
  for (const auto& [layout, standIn] : fontStandIns())
    if (layout == face) return standIn;
  return face;
}

void installFontSubstitutions() {
  for (const auto& [face, standIn] : fontStandIns()) QFont::insertSubstitution(face, standIn);
}

namespace {

// A reader still running when the process ends is waited for, never left to end the process.
struct FontReader {
  std::thread thread;
  ~FontReader() {
    if (thread.joinable()) thread.join();
  }
};

std::thread& fontReader() {
  static FontReader reader;
  return reader.thread;
}

}  // namespace

void waitForInstalledFonts() {
  if (fontReader().joinable()) fontReader().join();
}

void readInstalledFontsMeanwhile() {
  if (fontReader().joinable()) return;
  // Every signal blocked, so that the program's own handling of signals sees them all.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  fontReader() = std::thread([] { QFontDatabase::families(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // Before the application object takes its font database away.
  qAddPostRoutine(waitForInstalledFonts);
}

}  // namespace quillbee
