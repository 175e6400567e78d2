#pragma once

#include <QString>
#include <QStringList>

namespace quillbee::check {

// What a text of the program (a translation, or a block of the help) writes against its
// language's school typography, each entry a short sentence. `language` is the translation's
// name ("fr", "pt_BR"); the rules go by its language ("fr" for "fr_CA" too):
//   - every language: an ordinal's sign is º (U+00BA) or ª, never the degree sign °;
//   - French: a no-break space (U+202F, or U+00A0) before ":", ";", "?" and "!" and inside
//     « », and the ordinals 1er, 1re, 2e, 3e in lower case;
//   - Spanish: an ordinal with its full stop (1.º), and 1.er, 3.er before a masculine noun;
//   - Polish: a no-break space after every one-letter word (a, i, o, u, w, z), so that none
//     ends a line.
// The access key's "&" and the markup's tags are not read.
QStringList typographyProblems(const QString& language, const QString& text);

// What a picture's words (the context Pictures, "|" between lines) write against the rules of
// every picture: no word split with a hyphen at a line's end.
QStringList pictureWordsProblems(const QString& words);

// What a text that quotes a name as the English does ("the file \"%1\"") gets wrong: it quotes it
// with the marks of the context Writing (`quotes`, its translation of "\"%1\"", such as „%1“),
// as the program's other messages quote a name.
QStringList quotationProblems(const QString& english, const QString& translation, const QString& quotes);

// The division sign each language's school writes, where it is known ("" where it is not).
QString schoolDivisionSign(const QString& language);

}  // namespace quillbee::check
