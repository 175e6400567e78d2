#pragma once

// The faces that draw the letters of a language that the faces the windows are laid out in lack
// (ui/widgets/Fonts.h): Han, kana and Hangul. Each language names its faces best first; a text
// takes the first one that is installed, never one that fontconfig happens to find first, so a
// Japanese child reads kanji in Japanese shapes and a Chinese child in Chinese ones. Every face
// named here sets an ideograph, a kana and a syllable one em wide, so a text that fits in the
// first fits in any other.
//
// The first face of each language is the one the program is built and tested with, and the one
// the package recommends: the build draws the pictures' words in it (tools/picturegen), and stops
// when it is not installed. The others are those a desktop in that language is likely to have
// already (Debian's language tasks install them), then any face that has the letters at all.
//
// This header is read by the build tool as well as by the program: plain data only.
#include <cstddef>

namespace quillbee {

struct ScriptFaces {
  const char* language;  // as the translation's file is named: "ja", "zh_CN"
  const char* faces[8];  // best first, the rest empty
};

inline constexpr ScriptFaces kScriptFaces[] = {
    // Japanese: IPAex Gothic (fonts-ipaexfont-gothic, 6 MB), the kanji of JIS X 0213 in their
    // 2004 shapes, and Latin letters of its own, so that Qt sets a Japanese text's kanji, kana and
    // Latin letters with one engine.
    {"ja",
     {"IPAexGothic", "VL Gothic", "IPAGothic", "Noto Sans CJK JP", "MotoyaLCedar", "WenQuanYi Micro Hei",
      "Droid Sans Fallback"}},
    // Simplified Chinese: WenQuanYi Micro Hei (fonts-wqy-microhei, 5 MB).
    {"zh_CN", {"WenQuanYi Micro Hei", "Droid Sans Fallback", "Noto Sans CJK SC"}},
    // Korean: Lexi Gulim (fonts-lexi-gulim, 1.6 MB), all 11,172 syllables.
    {"ko", {"LexiGulim", "NanumGothic", "Noto Sans CJK KR", "UnDotum", "WenQuanYi Micro Hei"}},
};

}  // namespace quillbee
