#include "core/worksheet/PaperSize.h"

#include <langinfo.h>
#include <locale.h>

#include <QStringList>
#include <array>
#include <cstring>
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

// Each paper's width and height in millimetres, as the C library's locales give them.
struct PaperMillimetres {
  unsigned width, height;
  Paper paper;
};
constexpr std::array<PaperMillimetres, 8> kSizes{{
    {297, 420, Paper::A3},
    {210, 297, Paper::A4},
    {148, 210, Paper::A5},
    {176, 250, Paper::B5},
    {216, 279, Paper::Letter},
    {216, 356, Paper::Legal},
    {184, 267, Paper::Executive},
    {279, 432, Paper::Tabloid},
}};

// Whether a locale's name names a country ("de_DE.UTF-8", "en_US@euro"), not only a language
// or none ("de", "C", "POSIX", "C.UTF-8").
bool namesCountry(const QString& locale) {
  const QString name = locale.section(u'@', 0, 0).section(u'.', 0, 0);
  const QStringList parts = name.split(u'_');
  return parts.size() >= 2 && !parts.first().isEmpty() && !parts.last().isEmpty();
}

// nl_langinfo_l gives a number as the value of the pointer it returns (the C library keeps the
// two in one union): the number is the first bytes of that pointer.
unsigned langinfoNumber(const char* item) {
  unsigned number = 0;
  std::memcpy(&number, static_cast<const void*>(&item), sizeof number);
  return number;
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

std::optional<Paper> paperOfLocale(const QString& name) {
  if (!namesCountry(name)) return std::nullopt;
  const locale_t locale = newlocale(LC_PAPER_MASK, name.toLocal8Bit().constData(), nullptr);
  if (!locale) return std::nullopt;  // not on this machine
  const unsigned width = langinfoNumber(nl_langinfo_l(_NL_PAPER_WIDTH, locale));
  const unsigned height = langinfoNumber(nl_langinfo_l(_NL_PAPER_HEIGHT, locale));
  freelocale(locale);
  for (const PaperMillimetres& size : kSizes) {
    if (size.width == width && size.height == height) return size.paper;
  }
  return std::nullopt;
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
