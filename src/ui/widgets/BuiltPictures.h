#pragma once

#include <cstddef>
#include <string_view>

namespace quillbee {

// One rendering of a picture: 32-bit pixels in the machine's order, row after row, no padding.
struct PictureBitmap {
  int width = 0;  // device pixels
  int height = 0;
  const char* pixels = nullptr;
};

// A picture of resources/pictures, rendered from its drawing into bitmaps when the program is
// built (tools/picturegen), at each size it is shown at, at one and at two device pixels per
// pixel. The bitmaps are compiled into the program: showing one decodes nothing.
struct BuiltPicture {
  const char* name = nullptr;  // the drawing's file name without ".svg"
  int width = 0;               // the drawing's own size
  int height = 0;
  bool opaque = false;         // drawn on white (RGB32); otherwise with its transparency (premultiplied ARGB32)
  const int* sizes = nullptr;  // the sizes it is shown at, in pixels: width, height, width, height...
  int sizeCount = 0;
  const PictureBitmap* bitmaps = nullptr;
  int bitmapCount = 0;
};

// Every picture built (the table tools/picturegen writes).
extern const BuiltPicture kBuiltPictures[];
extern const std::size_t kBuiltPictureCount;

// The picture of that name; nullptr when none was built.
const BuiltPicture* builtPicture(std::string_view name);

}  // namespace quillbee
