#include "core/base/TranslationChoice.h"

#include <QLocale>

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

// A wish's language, country and script, as QLocale::uiLanguages() and the locales write them.
struct Wish {
  QString language, country, script;
};

Wish wishOf(const QString& name) {
  // language[-Script][-COUNTRY], then perhaps an encoding or a variant: "pt-Latn-BR",
  // "de_AT.UTF-8", "sr@latin".
  const QStringList parts = nameParts(name);
  Wish wish;
  wish.language = parts.value(0).toLower();
  for (qsizetype i = 1; i < parts.size() && i <= 2; ++i) {
    const QString& part = parts.at(i);
    const bool isCountry = (part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter()) ||
                           (part.size() == 3 && part.at(0).isDigit());
    if (isCountry && wish.country.isEmpty()) wish.country = part.toUpper();
    if (part.size() == 4 && i == 1 && wish.script.isEmpty()) wish.script = part;
  }
  return wish;
}

// The script a language is written in, where the name does not say: its country's usual one
// ("zh_TW" Traditional Chinese, "zh_CN" Simplified, "sr" Cyrillic).
QLocale::Script scriptOf(const Wish& wish) {
  if (!wish.script.isEmpty()) return QLocale::codeToScript(wish.script);
  return QLocale(wish.country.isEmpty() ? wish.language : wish.language + u'_' + wish.country).script();
}

}  // namespace

QString translationFor(const QStringList& uiLanguages, const QStringList& translations) {
  for (const QString& name : uiLanguages) {
    const Wish wish = wishOf(name);
    if (wish.language == QLatin1String("en")) return {};
    const QString own = wish.language + u'_' + wish.country;
    if (!wish.country.isEmpty() && translations.contains(own)) return own;
    if (translations.contains(wish.language)) return wish.language;
  }
  // Nothing of the desktop's own: the same language of another country serves before English.
  for (const QString& name : uiLanguages) {
    const Wish wish = wishOf(name);
    if (wish.language.isEmpty() || wish.language == QLatin1String("c")) continue;
    for (const QString& translation : translations) {
      const Wish other = wishOf(translation);
      if (other.language == wish.language && scriptOf(other) == scriptOf(wish)) return translation;
    }
  }
  return {};
}

}  // namespace quillbee
