// The faces the program's texts are drawn in, in every script its languages write: the stand-ins
// of the layout faces, the face of wider coverage a text takes where its stand-in lacks a letter,
// and the faces of Han, kana and Hangul that each language names for itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "core/drawing/Surface.h"
#include "support/Windows.h"
#include "translations/TextFit.h"
#include "ui/about/frmAbout.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PainterSurface.h"
#include "ui/widgets/ScriptFaces.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDPanel.h"

using namespace quillbee;
using namespace quillbee::test;
using namespace quillbee::check;

namespace {

// The face that draws the first letter of `text` in `font`.
QString faceOfFirstLetter(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns(0, 1);
  return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

}  // namespace

// A Japanese child reads kanji in the Japanese face the program names first, a Chinese child in
// the Chinese one, a Korean child Hangul in the Korean one, whatever face the text is laid out in
// and in Qt's own boxes too; English opens none of them. One process may change its language and
// still gets the new language's faces.
TEST(FontsTest, EachLanguageDrawsWhatTheStandInsLackInItsOwnFace) {
  struct Case {
    const char* language;
    const char* face;
    const char* text;
  };
  const Case cases[] = {
      {"ja", "IPAexGothic", "直す九九のだん、れんしゅう（50%）"},
      {"zh_CN", "WenQuanYi Micro Hei", "直接做对题数：1（50%）"},
      {"ko", "LexiGulim", "맞힌 문제 수: 1 (50%)"},
      {"ja", "IPAexGothic", "直す"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedLanguage lang(QString::fromLatin1(c.language));
    ASSERT_TRUE(lang.loaded());
    EXPECT_EQ(scriptFaces().value(0), QString::fromUtf8(c.face));
    EXPECT_EQ(scriptFace(), QString::fromUtf8(c.face)) << "the language's first face is not installed";
    const QString text = QString::fromUtf8(c.text);
    for (const auto& [layout, standIn] : fontStandIns()) {
      SCOPED_TRACE(layout.toStdString());
      for (const bool bold : {false, true}) {
        const QFont font = toQFont(FontSpec{layout, 12, bold});
        EXPECT_EQ(QFontInfo(font).family(), standIn);
        EXPECT_EQ(faceOfFirstLetter(text, font), QString::fromUtf8(c.face));
        EXPECT_EQ(textInAnotherFace(text, font), QStringList());
      }
    }
    EXPECT_EQ(faceOfFirstLetter(text, QApplication::font()), QString::fromUtf8(c.face));
    EXPECT_EQ(textInAnotherFace(text, QApplication::font()), QStringList());
  }
  ScopedLanguage english(QStringLiteral("en"));
  EXPECT_TRUE(scriptFaces().isEmpty());
  EXPECT_EQ(scriptFace(), QString());
  for (const auto& [layout, standIn] : fontStandIns())
    EXPECT_EQ(toQFont(FontSpec{layout, 12}).families(), QStringList{standIn});
  EXPECT_EQ(QApplication::font().families().size(), 1) << QApplication::font().families().join(u',').toStdString();
}

// Every language the program has a translation for that writes letters the stand-ins lack names
// faces for them; each face named first is installed, as the build and the package need it.
TEST(FontsTest, TheFirstFaceOfEachScriptIsInstalled) {
  for (const ScriptFaces& script : kScriptFaces) {
    SCOPED_TRACE(script.language);
    ASSERT_NE(script.faces[0], nullptr);
    const QString face = QString::fromUtf8(script.faces[0]);
    EXPECT_EQ(QFontInfo(QFont(face)).family(), face);
    EXPECT_EQ(scriptFacesOf(QString::fromLatin1(script.language)).value(0), face);
  }
  EXPECT_TRUE(scriptFacesOf(QStringLiteral("de")).isEmpty());
}

// The About window's panels are laid out in Comic Sans MS, whose stand-in Comic Neue writes only
// Latin letters: a text in Cyrillic, Hebrew, Turkish with "ğ" or Catalan with "ŀ" takes Liberation
// Sans, which has them all, and a text in a script that is not slanted stands upright. Each is
// drawn whole in that face, no letter left to another.
TEST(FontsTest, APanelsTextTakesAFaceThatHasEveryLetterOfIt) {
  struct Case {
    const char* script;
    const char* text;
    const char* face;
    bool italic;
  };
  const Case cases[] = {
      {"Latin", "Viel Spa\u00df damit, und gib es an Freunde weiter.", "Comic Neue", true},
      {"Latin, Polish", "Mi\u0142ej zabawy, podziel si\u0119 nim z przyjaci\u00f3\u0142mi.", "Comic Neue", true},
      {"Cyrillic, Russian",
       "\u0414\u0440\u0443\u0437\u044c\u044f \u0438\u0437 Brightleaf \u0434\u0430\u0440\u044f\u0442 "
       "\u0442\u0435\u0431\u0435 Quillbee.",
       "Liberation Sans", true},
      {"Cyrillic, Ukrainian",
       "\u0490\u0443\u0434\u0437\u0438\u043a, \u0407\u0436\u0430\u043a \u0456 "
       "\u0404\u043d\u043e\u0442.",
       "Liberation Sans", true},
      {"Hebrew", "Quillbee \u05de\u05ea\u05e0\u05d4 \u05de\u05d4\u05d7\u05d1\u05e8\u05d9\u05dd \u05e9\u05dc\u05da.",
       "Liberation Sans", false},
      {"Latin, Turkish", "Brightleaf'teki arkada\u015flar\u0131n\u0131n hediyesi, iyi e\u011flenceler!",
       "Liberation Sans", true},
      {"Latin, Catalan", "Una co\u0140lecci\u00f3 de programes per a nens.", "Liberation Sans", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const QString text = QString::fromUtf8(c.text);
    for (const double points : {9.75, 14.25}) {
      const QFont font = fontForText(FontSpec{QStringLiteral("Comic Sans MS"), points, false, true}, text);
      EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.face));
      EXPECT_EQ(font.italic(), c.italic);
      EXPECT_EQ(font.pointSizeF(), points);
      EXPECT_EQ(textInAnotherFace(text, font), QStringList());
    }
  }
  // In Japanese, Chinese and Korean the publisher's words stand upright in the language's face,
  // their few Latin letters with them; the program's name stays in Comic Neue, and the contact
  // block, Latin but for a word or two, in Liberation Serif.
  for (const char* language : {"ja", "zh_CN", "ko"}) {
    SCOPED_TRACE(language);
    ScopedLanguage lang(QString::fromLatin1(language));
    ProgramWindows windows;
    const ThreeDPanel& name = *windows.about().SSPanel1[0];
    const ThreeDPanel& words = *windows.about().SSPanel1[1];
    EXPECT_EQ(QFontInfo(name.font()).family(), QStringLiteral("Comic Neue"));
    EXPECT_TRUE(name.font().italic());
    EXPECT_EQ(QFontInfo(words.font()).family(), scriptFace());
    EXPECT_FALSE(words.font().italic());
    EXPECT_EQ(textInAnotherFace(words.caption(), words.font()), QStringList());
    const QFont contact = windows.about().Text2[0]->font();
    EXPECT_EQ(QFontInfo(contact).family(), QStringLiteral("Liberation Serif"));
    for (const QString& line : windows.about().Text2[0]->toPlainText().split(QStringLiteral("\r\n")))
      EXPECT_EQ(textInAnotherFace(line, contact), QStringList());
  }
}
