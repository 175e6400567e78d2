#include <gtest/gtest.h>

#include <vector>

#include "core/worksheet/PaperSize.h"
#include "support/PaperLocales.h"

using namespace quillbee;
using quillbee::test::PaperLocales;

namespace {

// The locales are the C library's own, made for the test as a machine that has them answers:
// each says its country's paper, Canada's, Mexico's, Colombia's, Chile's and the Philippines'
// Letter among them, where the country's measures alone would say A4.
TEST(PaperSizeTest, ThePaperSizeVariableThenTheLocaleThenLibpapersFileThenLetter) {
  const PaperLocales locales({"en_US.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "en_CA.UTF-8",
                              "fr_CA.UTF-8", "es_MX.UTF-8", "es_CO.UTF-8", "es_CL.UTF-8", "fil_PH.UTF-8", "en_PH.UTF-8",
                              "es_AR.UTF-8", "pt_BR.UTF-8"});
  ASSERT_TRUE(locales.ok()) << locales.why().toStdString();
  struct Case {
    const char* what;
    PaperSources sources;
    Paper paper;
  };
  const QString a4File = QStringLiteral("# the system's paper\n\n  a4  \n");
  const std::vector<Case> cases = {
      {"nothing at all", {}, Paper::Letter},
      {"only libpaper's file", {std::nullopt, {}, {}, {}, a4File}, Paper::A4},
      {"libpaper's file says letter", {std::nullopt, {}, {}, {}, QStringLiteral("letter\n")}, Paper::Letter},
      {"libpaper's file names no known paper", {std::nullopt, {}, {}, {}, QStringLiteral("quarto\n")}, Paper::Letter},
      {"PAPERSIZE over everything",
       {QStringLiteral("Letter"), {}, QStringLiteral("de_DE.UTF-8"), {}, a4File},
       Paper::Letter},
      {"PAPERSIZE a4 over a US locale", {QStringLiteral("a4"), {}, {}, QStringLiteral("en_US.UTF-8"), {}}, Paper::A4},
      {"PAPERSIZE legal", {QStringLiteral(" legal\n"), {}, {}, {}, a4File}, Paper::Legal},
      {"PAPERSIZE naming no paper is passed over",
       {QStringLiteral("quarto"), {}, QStringLiteral("en_US.UTF-8"), {}, a4File},
       Paper::Letter},
      {"an empty PAPERSIZE is passed over", {QString(), {}, {}, {}, a4File}, Paper::A4},
      {"a US paper locale over libpaper's file",
       {std::nullopt, {}, QStringLiteral("en_US.UTF-8"), {}, a4File},
       Paper::Letter},
      {"a German paper locale over libpaper's file",
       {std::nullopt, {}, QStringLiteral("de_DE.UTF-8"), {}, QStringLiteral("letter")},
       Paper::A4},
      {"a British paper locale", {std::nullopt, {}, QStringLiteral("en_GB.UTF-8"), {}, {}}, Paper::A4},
      {"LC_ALL over LC_PAPER",
       {std::nullopt, QStringLiteral("fr_FR.UTF-8"), QStringLiteral("en_US"), {}, {}},
       Paper::A4},
      {"LC_PAPER over LANG",
       {std::nullopt, {}, QStringLiteral("en_US.UTF-8"), QStringLiteral("es_ES.UTF-8"), {}},
       Paper::Letter},
      {"LANG where nothing else is set", {std::nullopt, {}, {}, QStringLiteral("es_ES.UTF-8@euro"), {}}, Paper::A4},
      {"LANG in the US", {std::nullopt, {}, {}, QStringLiteral("en_US.UTF-8"), a4File}, Paper::Letter},
      {"a locale that names no country",
       {std::nullopt, QStringLiteral("C.UTF-8"), {}, {}, QStringLiteral("letter")},
       Paper::Letter},
      {"C", {std::nullopt, {}, QStringLiteral("C"), QStringLiteral("en_US.UTF-8"), a4File}, Paper::A4},
      {"POSIX", {std::nullopt, {}, QStringLiteral("POSIX"), QStringLiteral("en_US.UTF-8"), a4File}, Paper::A4},
      {"a bare language", {std::nullopt, {}, {}, QStringLiteral("de"), QStringLiteral("letter")}, Paper::Letter},
      {"a locale this machine does not have", {std::nullopt, {}, QStringLiteral("en_AU.UTF-8"), {}, a4File}, Paper::A4},
      {"nor under that name", {std::nullopt, {}, QStringLiteral("en_US.ISO-8859-1"), {}, a4File}, Paper::A4},
      // Where the country's measures are metric and its paper is Letter.
      {"English in Canada", {std::nullopt, {}, QStringLiteral("en_CA.UTF-8"), {}, a4File}, Paper::Letter},
      {"French in Canada", {std::nullopt, QStringLiteral("fr_CA.UTF-8"), {}, {}, a4File}, Paper::Letter},
      {"Mexico", {std::nullopt, {}, {}, QStringLiteral("es_MX.UTF-8"), a4File}, Paper::Letter},
      {"Mexico with a modifier", {std::nullopt, {}, {}, QStringLiteral("es_MX.UTF-8@euro"), a4File}, Paper::Letter},
      {"Colombia", {std::nullopt, {}, QStringLiteral("es_CO.UTF-8"), {}, a4File}, Paper::Letter},
      {"Chile", {std::nullopt, {}, QStringLiteral("es_CL.utf8"), {}, a4File}, Paper::Letter},
      {"Filipino in the Philippines", {std::nullopt, {}, QStringLiteral("fil_PH.UTF-8"), {}, a4File}, Paper::Letter},
      {"English in the Philippines", {std::nullopt, {}, {}, QStringLiteral("en_PH.UTF-8"), a4File}, Paper::Letter},
      {"Argentina", {std::nullopt, {}, QStringLiteral("es_AR.UTF-8"), {}, QStringLiteral("letter")}, Paper::A4},
      {"Brazil", {std::nullopt, {}, QStringLiteral("pt_BR.UTF-8"), {}, QStringLiteral("letter")}, Paper::A4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(systemPaper(c.sources), c.paper) << c.what;
  }
}

TEST(PaperSizeTest, LibpapersNamesAndFile) {
  EXPECT_EQ(paperNamed(u"A4"), Paper::A4);
  EXPECT_EQ(paperNamed(u"letter\n"), Paper::Letter);
  EXPECT_EQ(paperNamed(u"executive"), Paper::Executive);
  EXPECT_EQ(paperNamed(u""), std::nullopt);
  EXPECT_EQ(paperNamed(u"a4 letter"), std::nullopt);
  EXPECT_EQ(paperConfPath(QString()), "/etc/papersize");
  EXPECT_EQ(paperConfPath(QStringLiteral("/srv/lab/papersize")), "/srv/lab/papersize");
}

}  // namespace
