#include "core/base/TranslationChoice.h"

namespace quillbee {

namespace {

// The parts of a locale's name between its separators: "de_AT.UTF-8" gives de, AT, UTF, 8. (Cut
// by hand: a regular expression would load its library and compile a pattern at every start.)
QStringList nameParts(const QString& name) {
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !QStringView(u"-_.@").contains(name.at(i))) continue;
    parts << name.mid(from, i - from);
    from = i + 1;
  }
  return parts;
}

}  // namespace

QString translationFor(const QStringList& uiLanguages, const QStringList& translations) {
  for (const QString& wish : uiLanguages) {
    // language[-Script][-COUNTRY], then perhaps an encoding or a variant: "pt-Latn-BR",
    // "de_AT.UTF-8", "sr@latin".
    const QStringList parts = nameParts(wish);
    const QString language = parts.value(0).toLower();
    if (language == QLatin1String("en")) return {};
    QString country;
    for (qsizetype i = 1; i < parts.size() && i <= 2 && country.isEmpty(); ++i) {
      const QString& part = parts.at(i);
      const bool isCountry = (part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter()) ||
                             (part.size() == 3 && part.at(0).isDigit());
      if (isCountry) country = part.toUpper();
    }
    if (!country.isEmpty() && translations.contains(language + u'_' + country)) return language + u'_' + country;
    if (translations.contains(language)) return language;
  }
  return {};
}

}  // namespace quillbee
