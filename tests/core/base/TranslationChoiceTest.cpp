#include <gtest/gtest.h>

#include "core/base/TranslationChoice.h"

using namespace quillbee;

namespace {

QStringList split(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

}  // namespace

// Which translation serves a desktop's languages (as QLocale::uiLanguages gives them, most wanted
// first): a country's own translation, else its language's; the next wish where neither is
// there; English, the program's own, as soon as it is wished for.
TEST(TranslationChoiceTest, ACountrysOwnTranslationElseItsLanguagesElseTheNextWish) {
  const QStringList shipped = split("de es fr it nl pl pt_BR");
  struct Case {
    const char* wishes;
    const char* expected;
  };
  const Case cases[] = {
      {"pt-BR", "pt_BR"},
      {"pt-Latn-BR pt-BR pt", "pt_BR"},
      {"pt-PT pt-Latn-PT pt", ""},          // Portugal: English until a pt translation is there
      {"pt", ""},                           // Portuguese of no country is not Brazil's
      {"pt-PT pt-Latn-PT pt-BR", "pt_BR"},  // LANGUAGE=pt_PT:pt_BR
      {"de-AT", "de"},
      {"de-Latn-AT de-AT", "de"},
      {"de_CH.UTF-8", "de"},
      {"it-IT", "it"},
      {"it", "it"},
      {"nl-BE", "nl"},
      {"pl-Latn-PL pl-PL pl", "pl"},
      {"fr-CA", "fr"},
      {"es-419", "es"},
      {"sv-SE de-DE", "de"},  // the second wish, where the first has no translation
      {"en-US de-DE", ""},    // LANGUAGE=en:de: English first
      {"en-GB", ""},
      {"C", ""},
      {"", ""},
      {"ar-EG", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wishes);
    EXPECT_EQ(translationFor(split(c.wishes), shipped), QString::fromLatin1(c.expected));
  }
}

// With a Portuguese translation beside Brazil's, Portugal gets it and Brazil keeps its own; a
// country's own translation comes before its language's.
TEST(TranslationChoiceTest, ALanguagesTranslationServesEveryCountryWithoutOneOfItsOwn) {
  const QStringList shipped = split("de de_CH pt pt_BR");
  EXPECT_EQ(translationFor(split("pt-PT"), shipped), QStringLiteral("pt"));
  EXPECT_EQ(translationFor(split("pt-Latn-BR pt-BR"), shipped), QStringLiteral("pt_BR"));
  EXPECT_EQ(translationFor(split("de-Latn-CH de-CH"), shipped), QStringLiteral("de_CH"));
  EXPECT_EQ(translationFor(split("de-AT"), shipped), QStringLiteral("de"));
}
