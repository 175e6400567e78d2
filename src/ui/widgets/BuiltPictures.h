#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/WordsLayer.h"

namespace quillbee {

// One rendering of a drawing without its words: its size in device pixels, the ratio of device
// pixels to pixels it was rendered for, and where its pixels (32-bit, in the machine's order, row
// after row, no padding) lie in the pictures' file: at one device pixel per pixel as they are, so
// that the program maps them and they stay the file's pages, as the program's own code does;
// otherwise compressed (qCompress).
struct PictureBitmap {
  int width = 0;
  int height = 0;
  int ratio = 1;
  const char* name = nullptr;  // "about-180x200"
  std::size_t offset = 0;      // after the file's header
  std::size_t size = 0;        // of the pixels in the file
  bool mapped = false;         // stored as they are, from a page boundary (PicturesFile.h); else compressed
};

// A language's words in one rendering: their box, and the words' pixels drawn alone followed by
// the bits where laying them differs from the whole drawing (WordsLayer.h), each the box's size,
// compressed, in the pictures' file. An empty box: no words there.
struct PictureWordsBitmap {
  WordsBox box;
  const char* name = nullptr;  // "de/about-180x200"
  std::size_t offset = 0;
  std::size_t size = 0;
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

// A drawing of resources/pictures as the build rendered it (tools/picturegen): at each size it is
// shown at, at one, two and three device pixels per pixel, without its words.
struct BuiltDrawing {
  const char* name = nullptr;  // the drawing's file name without ".svg"
  int width = 0;               // the drawing's own size
  int height = 0;
  bool opaque = false;         // drawn on white (RGB32); otherwise with its transparency (premultiplied ARGB32)
  const int* sizes = nullptr;  // the sizes it is shown at, in pixels: width, height, width, height...
  int sizeCount = 0;
  const PictureBitmap* bitmaps = nullptr;
  int bitmapCount = 0;
};

// A picture: a drawing, and for a drawing with words the words of one language, a layer for
// each of the drawing's bitmaps, in their order.
struct BuiltPicture {
  const BuiltDrawing* drawing = nullptr;
  const char* language = nullptr;             // "" for the English words (and a drawing without words)
  const PictureWordsBitmap* words = nullptr;  // one for each bitmap; nullptr: a drawing without words
  const PictureLineSet* lines = nullptr;      // the words drawn in it (PictureWords.h), in their order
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

// The picture's bitmap `index` as it is shown: the drawing's pixels with the words laid on them,
// mapped from the pictures' file or read and uncompressed (this does it, each time; a mapping
// copies only the pages the words are laid on). A null image where
// the file is missing, is not a regular file, is another build's, or does not hold the pixels the
// table says: the picture is then not shown, and nothing else changes.
QImage preparedBitmap(const BuiltPicture& picture, int index);

// The folder of the pictures' file (PicturesFile.h): the program's folder, gAppPath, unless
// another is set here (the tests' and the tools', whose programs lie elsewhere). A file that
// could not be read is looked for again when a picture is next prepared.
void setPicturesFolder(const QString& folder);

// The names of the pixels preparedBitmap has read so far, in order ("about-180x200",
// "de/about-180x200"), for the tests.
const std::vector<std::string>& picturePixelsRead();

}  // namespace quillbee
