#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbee {

// One rendering of a picture: 32-bit pixels in the machine's order, row after row, no padding.
struct PictureBitmap {
  int width = 0;  // device pixels
  int height = 0;
  const char* pixels = nullptr;
};

// A line of words drawn in a picture, as the build set it: its words, the size of its letters and
// how much the build narrowed it to fit its room (1: not at all), beside what the drawing gives.
struct PictureLineSet {
  const char* text = nullptr;
  double size = 0;        // the letters' size, in the drawing's units
  double drawnSize = 0;   // the size the drawing gives them
  double drawnScale = 1;  // the horizontal scale the drawing gives them (a condensed lettering)
  double narrowed = 1;    // the further horizontal scale the build gave them
  double room = 0;        // the room of the line (PictureWords.h)
  const char* family = nullptr;
  bool bold = false;
};

// A picture of resources/pictures, rendered from its drawing into bitmaps when the program is
// built (tools/picturegen), at each size it is shown at, at one and at two device pixels per
// pixel, and again for each language that draws other words in it. The bitmaps are compiled into the program: showing
// one decodes nothing.
struct BuiltPicture {
  const char* name = nullptr;      // the drawing's file name without ".svg"
  const char* language = nullptr;  // "" for the drawing's own English words, else the language of its words
  int width = 0;                   // the drawing's own size
  int height = 0;
  bool opaque = false;         // drawn on white (RGB32); otherwise with its transparency (premultiplied ARGB32)
  const int* sizes = nullptr;  // the sizes it is shown at, in pixels: width, height, width, height...
  int sizeCount = 0;
  const PictureBitmap* bitmaps = nullptr;
  int bitmapCount = 0;
  const PictureLineSet* lines = nullptr;  // the words drawn in it (PictureWords.h), in their order
  int lineCount = 0;
};

// Every picture built (the table tools/picturegen writes).
extern const BuiltPicture kBuiltPictures[];
extern const std::size_t kBuiltPictureCount;

// The picture of that name in the language of the pictures: the one built with that language's
// words, or the English one where the language keeps the English words or has none; nullptr when
// none was built.
const BuiltPicture* builtPicture(std::string_view name);

// The same in a named language ("" for English).
const BuiltPicture* builtPicture(std::string_view name, std::string_view language);

// The language whose pictures builtPicture gives ("" for English, "de", "pt_BR"...): the
// program's language (ui/desktop/Translations.cpp sets it).
void setPictureLanguage(std::string_view language);
std::string_view pictureLanguage();

}  // namespace quillbee
