#include "ui/widgets/BuiltPictures.h"

#include <QByteArray>
#include <memory>

namespace quillbee {

namespace {

std::string& currentLanguage() {
  static std::string language;
  return language;
}

std::vector<std::string>& readSoFar() {
  static std::vector<std::string> read;
  return read;
}

// Pixels of the program's file, uncompressed; empty where they cannot be.
QByteArray uncompressed(const char* name, const char* pixels, std::size_t size) {
  readSoFar().emplace_back(name);
  return size > 0 ? qUncompress(reinterpret_cast<const uchar*>(pixels), qsizetype(size)) : QByteArray();
}

void freeBytes(void* bytes) { delete static_cast<QByteArray*>(bytes); }

}  // namespace

const BuiltPicture* builtPicture(std::string_view name, std::string_view language) {
  for (std::size_t i = 0; i < kBuiltPictureCount; ++i)
    if (name == kBuiltPictures[i].drawing->name && language == kBuiltPictures[i].language) return &kBuiltPictures[i];
  return language.empty() ? nullptr : builtPicture(name, {});
}

const BuiltPicture* builtPicture(std::string_view name) { return builtPicture(name, currentLanguage()); }

void setPictureLanguage(std::string_view language) { currentLanguage() = std::string(language); }

std::string_view pictureLanguage() { return currentLanguage(); }

QImage preparedBitmap(const BuiltPicture& picture, int index) {
  const BuiltDrawing& drawing = *picture.drawing;
  if (index < 0 || index >= drawing.bitmapCount) return QImage();
  const PictureBitmap& bitmap = drawing.bitmaps[index];
  const qsizetype count = qsizetype(bitmap.width) * bitmap.height;
  auto bytes = std::make_unique<QByteArray>(uncompressed(bitmap.name, bitmap.pixels, bitmap.size));
  if (bytes->size() != 4 * count) return QImage();
  auto* pixels = reinterpret_cast<std::uint32_t*>(bytes->data());
  if (picture.words) {
    const PictureWordsBitmap& words = picture.words[index];
    const WordsBox& box = words.box;
    if (box.width > 0 && box.height > 0) {
      const QByteArray layer = uncompressed(words.name, words.pixels, words.size);
      const qsizetype inBox = qsizetype(box.width) * box.height;
      if (box.x < 0 || box.y < 0 || box.x + box.width > bitmap.width || box.y + box.height > bitmap.height ||
          layer.size() != 8 * inBox)
        return QImage();
      const auto* ink = reinterpret_cast<const std::uint32_t*>(layer.constData());
      layWords(pixels, std::size_t(bitmap.width), box, ink, ink + inBox);
    }
  }
  // The image keeps the uncompressed bytes, and lets them go with its last copy.
  QByteArray* kept = bytes.release();
  return QImage(reinterpret_cast<uchar*>(kept->data()), bitmap.width, bitmap.height, bitmap.width * 4,
                drawing.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, freeBytes, kept);
}

const std::vector<std::string>& picturePixelsRead() { return readSoFar(); }

}  // namespace quillbee
