#pragma once

namespace quillbee {

// Whether the program's language is written from right to left (Hebrew), as its translation
// says: Qt's own text for the direction of its layouts, "RTL" in such a language and "LTR" in any
// other. English, the program's own language, is written from left to right.
bool writtenRightToLeft();

}  // namespace quillbee
