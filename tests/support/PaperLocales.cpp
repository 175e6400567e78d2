#include "support/PaperLocales.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <vector>

namespace quillbee::test {

namespace {

constexpr const char* kSources = "/usr/share/i18n/locales/";

}  // namespace

PaperLocales::PaperLocales(const QStringList& locales) {
  if (!folder_.isValid()) {
    why_ = QStringLiteral("no scratch folder for the locales");
    return;
  }
  // Each locale as the C library looks it up: "en_CA.UTF-8" in the folder en_CA.utf8. Its paper
  // comes from the locale's own source; the categories it lacks are left out (-c).
  std::vector<std::unique_ptr<QProcess>> runs;
  QStringList made;
  for (const QString& locale : locales) {
    const QString source = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (!QFileInfo::exists(QLatin1String(kSources) + source)) {
      why_ = QStringLiteral("no locale source %1%2 (Debian's locales package: scripts/install-deps.sh test)")
                 .arg(QLatin1String(kSources), source);
      return;
    }
    const QString definition = folder_.filePath(source + QStringLiteral(".def"));
    QFile file(definition);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("LC_PAPER\ncopy \"%1\"\nEND LC_PAPER\n").arg(source).toUtf8()) < 0) {
      why_ = QStringLiteral("cannot write ") + definition;
      return;
    }
    file.close();
    const QString out = folder_.filePath(source + QStringLiteral(".utf8"));
    if (made.contains(out)) continue;
    made << out;
    auto run = std::make_unique<QProcess>();
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QStringLiteral("localedef"), {QStringLiteral("-c"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                             QStringLiteral("-i"), definition, out});
    runs.push_back(std::move(run));
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    QProcess& run = *runs[i];
    if (!run.waitForFinished(60000) ||
        !QFileInfo::exists(made[static_cast<qsizetype>(i)] + QStringLiteral("/LC_PAPER"))) {
      why_ = QStringLiteral("localedef could not make %1: %2 %3")
                 .arg(made[static_cast<qsizetype>(i)], run.errorString(), QString::fromLocal8Bit(run.readAll()));
      return;
    }
  }
  locpath_ = std::make_unique<ScopedEnv>("LOCPATH", QFile::encodeName(folder_.path()).constData());
}

}  // namespace quillbee::test
