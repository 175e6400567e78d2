#pragma once

#include <QStringList>

class QWidget;

namespace quillbee::check {

// Every caption of a window's visible labels, frames, option buttons, check boxes, push buttons,
// 3-D buttons and panels and text box that does not fit its control as it is drawn: wider than
// the room the control gives its text (a push button's keeps the margin its style keeps between
// text and frame), or with more wrapped lines than it has room for. Each
// entry names the control, its text and by how much it is too large. A label's text that a
// control lying on top of it covers, in part, does not fit either. The results frame's own
// right edge is cut off on purpose; what it holds is checked all the same.
QStringList textsThatDoNotFit(QWidget& window);

// Every line of words drawn in the program's pictures (ui/widgets/PictureWords.h) in the
// language of the pictures that is not the translation of its words, that is wider than its room
// as its letters are drawn, that the build narrowed or shrank beyond reading, or that holds a letter
// its face lacks; and every picture with words of its own that was not drawn anew with them. Each
// entry names the picture and the line.
QStringList pictureWordsThatDoNotFit();

// Every caption of a window's visible controls that holds a character its control's face has no
// letter for ("U+202F" in a text set in Comic Neue): each entry names the control, its text, the
// face and the characters.
QStringList charactersMissingFromTheirFace(QWidget& window);

// The access keys (the letter after "&") of the window's buttons that two of them share, hidden
// or not: "x: cmdExit, cmdRevStop".
QStringList sharedAccessKeys(QWidget& window);

}  // namespace quillbee::check
