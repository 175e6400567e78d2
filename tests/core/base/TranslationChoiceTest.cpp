#include <gtest/gtest.h>

#include "core/base/TranslationChoice.h"

using namespace quillbee;

namespace {

QStringList split(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

}  // namespace

// Which translation serves a desktop's languages (as QLocale::uiLanguages gives them, most wanted
// first): a country's own translation, else its language's; the next wish where neither is
// there; English, the program's own, as soon as it is wished for; and where no wish is served
// and none is for English, the same language's translation for another country.
TEST(TranslationChoiceTest, ACountrysOwnTranslationElseItsLanguagesElseTheNextWish) {
  const QStringList shipped = split("de es fr it ja ko nl pl pt_BR zh_CN");
  struct Case {
    const char* wishes;
    const char* expected;
  };
  const Case cases[] = {
      {"pt-BR", "pt_BR"},
      {"pt-Latn-BR pt-BR pt", "pt_BR"},
      // Portugal: Brazil's Portuguese, however the desktop asks for Portuguese, until a pt (or
      // pt_PT) translation is there; before it only a language the desktop asks for by name, or
      // English.
      {"pt-PT pt-Latn-PT", "pt_BR"},                      // LANG=pt_PT.UTF-8
      {"pt-PT pt-Latn-PT pt pt-Latn-BR pt-BR", "pt_BR"},  // LANGUAGE=pt_PT:pt, as Qt expands it
      {"pt", "pt_BR"},
      {"pt-AO pt-Latn-AO", "pt_BR"},
      {"pt-PT pt-Latn-PT pt-BR", "pt_BR"},             // LANGUAGE=pt_PT:pt_BR
      {"pt-PT pt-Latn-PT en", ""},                     // LANGUAGE=pt_PT:en
      {"pt-PT pt-Latn-PT de de-Latn-DE de-DE", "de"},  // LANGUAGE=pt_PT:de
      {"gl-ES", ""},                                   // Galician is not Portuguese
      {"de-AT", "de"},
      {"de-Latn-AT de-AT", "de"},
      {"de_CH.UTF-8", "de"},
      {"it-IT", "it"},
      {"it", "it"},
      {"nl-BE", "nl"},
      {"pl-Latn-PL pl-PL pl", "pl"},
      {"fr-CA", "fr"},
      {"es-419", "es"},
      {"qaa-QM de-DE", "de"},  // the second wish, where the first has no translation
      {"en-US de-DE", ""},     // LANGUAGE=en:de: English first
      {"en-GB", ""},
      {"C", ""},
      {"", ""},
      {"qtz", ""},
      {"ja-JP", "ja"},
      {"ko-Kore-KR ko-KR ko", "ko"},
      {"zh-Hans-CN zh-CN zh", "zh_CN"},
      // Simplified Chinese serves Singapore, which writes it, and not Taiwan or Hong Kong, which
      // write Traditional characters.
      {"zh-Hans-SG zh-SG", "zh_CN"},
      {"zh-Hant-TW zh-TW", ""},
      {"zh-Hant-HK zh-HK", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wishes);
    EXPECT_EQ(translationFor(split(c.wishes), shipped), QString::fromLatin1(c.expected));
  }
}

// With a Portuguese translation beside Brazil's, Portugal gets it and Brazil keeps its own; a
// country's own translation comes before its language's. Another country's translation serves
// only in the script the desktop writes the language in.
TEST(TranslationChoiceTest, ALanguagesTranslationServesEveryCountryWithoutOneOfItsOwn) {
  const QStringList shipped = split("de de_CH pt pt_BR");
  EXPECT_EQ(translationFor(split("pt-PT"), shipped), QStringLiteral("pt"));
  EXPECT_EQ(translationFor(split("pt-Latn-BR pt-BR"), shipped), QStringLiteral("pt_BR"));
  EXPECT_EQ(translationFor(split("de-Latn-CH de-CH"), shipped), QStringLiteral("de_CH"));
  EXPECT_EQ(translationFor(split("de-AT"), shipped), QStringLiteral("de"));
  const QStringList chinese = split("zh_CN zh_TW");
  EXPECT_EQ(translationFor(split("zh-Hant-HK zh-HK"), chinese), QStringLiteral("zh_TW"));
  EXPECT_EQ(translationFor(split("zh-SG"), chinese), QStringLiteral("zh_CN"));
  EXPECT_EQ(translationFor(split("sr-Latn-ME"), split("sr_RS")), QString());
  EXPECT_EQ(translationFor(split("sr-Cyrl-ME"), split("sr_RS")), QStringLiteral("sr_RS"));
}
