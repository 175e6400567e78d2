#include "core/worksheet/PaperSize.h"

#include <QLocale>
#include <QStringList>
#include <array>
#include <utility>

namespace quillbee {

namespace {

constexpr std::array<std::pair<const char*, Paper>, 8> kNames{{
    {"a3", Paper::A3},
    {"a4", Paper::A4},
    {"a5", Paper::A5},
    {"b5", Paper::B5},
    {"letter", Paper::Letter},
    {"legal", Paper::Legal},
    {"executive", Paper::Executive},
    {"tabloid", Paper::Tabloid},
}};

// The paper a locale's country uses, where the locale names a country ("de_DE.UTF-8",
// "en_US@euro"); nothing for "C", "POSIX", "C.UTF-8" or a bare language.
std::optional<Paper> paperOfLocale(const QString& locale) {
  QString name = locale.section(u'@', 0, 0).section(u'.', 0, 0);
  const QStringList parts = name.split(u'_');
  if (parts.size() < 2 || parts.last().isEmpty()) return std::nullopt;
  const QLocale qt(name);
  if (qt.territory() == QLocale::AnyTerritory || qt.language() == QLocale::C) return std::nullopt;
  return qt.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

}  // namespace

std::optional<Paper> paperNamed(QStringView name) {
  const QString wanted = name.trimmed().toString().toLower();
  for (const auto& [known, paper] : kNames) {
    if (wanted == QLatin1String(known)) return paper;
  }
  return std::nullopt;
}

QString paperConfPath(const QString& paperConfVariable) {
  return paperConfVariable.isEmpty() ? QStringLiteral("/etc/papersize") : paperConfVariable;
}

Paper systemPaper(const PaperSources& sources) {
  if (sources.paperSize) {
    if (const auto paper = paperNamed(*sources.paperSize)) return *paper;
  }
  const QString& locale = !sources.lcAll.isEmpty()     ? sources.lcAll
                          : !sources.lcPaper.isEmpty() ? sources.lcPaper
                                                       : sources.lang;
  if (const auto paper = paperOfLocale(locale)) return *paper;
  // libpaper's file: comments start with '#'; the first other word is the paper.
  for (const QString& line : sources.paperConf.split(u'\n')) {
    const QString word = line.section(u'#', 0, 0).trimmed();
    if (word.isEmpty()) continue;
    if (const auto paper = paperNamed(word)) return *paper;
    break;
  }
  return Paper::Letter;
}

}  // namespace quillbee
