#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillbee::check {

// A text of the program in one language, beside its English.
struct ShownText {
  QString context;  // "frmTable", "Pictures", "Qt" for Qt's own buttons
  QString english;
  QString shown;  // the language's text, as the program shows it
};

// How the program writes in one language, for the help to write the same.
struct HelpLanguage {
  QString language;  // "de", "pt_BR"; "en" for English
  QList<ShownText> texts;
  QString title;        // the help window's title
  QString timesSign;    // "x", "·", "×"
  QString percent;      // "%1%", "%1 %"
  QString decimalMark;  // "." or ","
  QStringList ribbons;  // the English words of the ribbons' pictures ("1ST|PLACE")
};

// The marker that make new-language puts at every part of a new help file that is still the
// English text: the translator removes it with the English words.
inline constexpr char kUntranslatedMark[] = "<!-- translate -->";

// A text as it names a control in the help: without its access key's "&", without what follows
// its first number placeholder ("Tried: %1" names "Tried"), without a colon or space at its end;
// a picture's lines joined by a space ("1ST|PLACE" names "1ST PLACE"); every space, no-break or
// not, an ordinary one ("Infos&nbsp;?" names the button "&Infos ?").
QString nameOf(const QString& text);

// What is wrong in a help file (`html`) of `language`, compared with the English help file
// (`englishHtml`): each entry starts with the line it is on. It checks that the file is laid
// out as the English one (the same headings, paragraphs, lists and tables, anchors and links)
// and titled as the help window; that nothing is still marked untranslated; that every name in
// bold is the text of a button, option, frame, label or picture of the program in that language,
// and names where the English help names the same control; that every Alt key is the access key
// of the button the English help gives it to; that the ribbons' table names each ribbon with its
// picture's words; and that problems, percentages and decimal numbers are written with the
// language's times sign, percent and decimal mark.
QStringList helpProblems(const QString& englishHtml, const QString& html, const HelpLanguage& language);

// A help file's text blocks (headings, paragraphs, list items, table cells) in order, each with
// the line it starts on and its text with the tags taken out, the entities read and the spaces
// run together. Used by the checks of the language's typography too.
struct HelpBlock {
  QString tag;
  int line = 0;
  QString html;  // the block's own markup, up to the next block
  QString text;
};
QList<HelpBlock> helpBlocks(const QString& html);

// Markup's entities read: "&nbsp;" is U+00A0, "&#8239;" U+202F, "&amp;" "&".
QString withEntitiesRead(const QString& html);

}  // namespace quillbee::check
