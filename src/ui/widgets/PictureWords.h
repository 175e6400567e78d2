#pragma once

// The words drawn in the pictures of resources/pictures, which each language translates: the
// program is built with a rendering of each picture in each language whose words differ from the
// English ones (tools/picturegen reads them from translations/quillbee_<language>.ts). A "|" in
// a text starts its next line; each line of the English text is a <text> element of the drawing
// (its shadow copy, if any, too), and a translation has as many lines as the English text.
//
// This header is read by the build tool as well as by the program: plain data only.
#include <QtGlobal>

namespace quillbee {

// How much room a line of a picture has, in the drawing's own units, measured across the text's
// anchor (every text of the pictures is centred on its anchor).
struct PictureWords {
  const char* drawing;  // the drawing's file name without ".svg"
  const char* text;     // the English words, "|" between lines
  double rooms[2];      // the room of each line
};

// A line wider than its room is first narrowed (down to kNarrowestScale of its width), then set
// in a smaller size (down to kSmallestSize of its own); a line that would need more does not fit,
// and the build stops with a message naming it.
inline constexpr double kNarrowestScale = 0.8;
inline constexpr double kSmallestSize = 0.75;

inline constexpr PictureWords kPictureWords[] = {
    //: The start button's sign, on a green octagon as a road sign: one short word in capitals, such
    //: as the word a child hears at the start of a race. Keep GO if your language says it.
    {"go", QT_TRANSLATE_NOOP("Pictures", "GO"), {24, 0}},
    //: The stop button's sign, a red octagon as the road sign: keep STOP where your road signs say it.
    {"stop", QT_TRANSLATE_NOOP("Pictures", "STOP"), {25, 0}},
    //: The first-place ribbon, in capitals, in two lines: "|" starts the second line. The first
    //: line (the place, large) and the second (smaller).
    {"ribbon1", QT_TRANSLATE_NOOP("Pictures", "1ST|PLACE"), {60, 58}},
    //: The second-place ribbon, in capitals, large: the place alone.
    {"ribbon2", QT_TRANSLATE_NOOP("Pictures", "2ND"), {64, 0}},
    //: The third-place ribbon, in capitals, large: the place alone.
    {"ribbon3", QT_TRANSLATE_NOOP("Pictures", "3RD"), {64, 0}},
    //: The ribbon for a run below 70 %, in small capitals, in two lines: "|" starts the second
    //: line; each line is about ten letters at most.
    {"ribbon4", QT_TRANSLATE_NOOP("Pictures", "HONORABLE|MENTION"), {66, 62}},
    //: The publisher's motto under the logo of the About window, in two lines: "|" starts the
    //: second line; each line is about twenty letters at most.
    {"about", QT_TRANSLATE_NOOP("Pictures", "Learning software|for curious kids"), {166, 166}},
};

}  // namespace quillbee
