#pragma once

#include <QStringList>

class QFont;
class QTextDocument;
class QWidget;

namespace quillbee::check {

// Every caption of a window's visible labels, frames, option buttons, check boxes, push buttons,
// 3-D buttons and panels and text box that does not fit its control as it is drawn: wider than
// the room the control gives its text (a push button's keeps the margin its style keeps between
// text and frame), or with more wrapped lines than it has room for. Each
// entry names the control, its text and by how much it is too large. A label's text that a
// control lying on top of it covers, in part, does not fit either; nor does a text with a letter
// drawn as a box, or in a face the program did not choose for it (its font's own, and the
// language's script face for what that lacks). The results frame's own
// right edge is cut off on purpose; what it holds is checked all the same.
QStringList textsThatDoNotFit(QWidget& window);

// Every line of words drawn in the program's pictures (ui/widgets/PictureWords.h) in the
// language of the pictures that is not the translation of its words, that is wider than its room
// as its letters are drawn, that the build narrowed or shrank beyond reading, that holds a letter
// its face lacks, or that has a letter drawn in another face than the one the build chose for it;
// and every picture with words of its own that was not drawn anew with them. Each entry names the
// picture and the line.
QStringList pictureWordsThatDoNotFit();

// Every caption of a window's visible controls that holds a character its control's face has no
// letter for ("U+202F" in a text set in Comic Neue): each entry names the control, its text, the
// face and the characters.
QStringList charactersMissingFromTheirFace(QWidget& window);

// What of `text` set in `font` is not drawn in the program's faces (the font's own, and the
// language's script face for what that lacks): the letters drawn in another face, each with the
// face, and those no face has.
QStringList textInAnotherFace(const QString& text, const QFont& font);

// Every text of a document (the help) with a letter that is not drawn in the program's faces: the
// face of its format, or the language's script face where that face lacks the letter. A letter
// no face has, drawn as a box, is named too.
QStringList textsInAnotherFace(const QTextDocument& document);

// The access keys (the letter after "&") of the window's buttons that two of them share, hidden
// or not: "x: cmdExit, cmdRevStop".
QStringList sharedAccessKeys(QWidget& window);

}  // namespace quillbee::check
