#include "core/base/TranslationChoice.h"

#include <QRegularExpression>

namespace quillbee {

QString translationFor(const QStringList& uiLanguages, const QStringList& translations) {
  static const QRegularExpression separators(QStringLiteral("[-_.@]"));
  for (const QString& wish : uiLanguages) {
    // language[-Script][-COUNTRY], then perhaps an encoding or a variant: "pt-Latn-BR",
    // "de_AT.UTF-8", "sr@latin".
    const QStringList parts = wish.split(separators);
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
