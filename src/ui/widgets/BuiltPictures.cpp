#include "ui/widgets/BuiltPictures.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/options/Globals.h"
#include "ui/widgets/PicturesFile.h"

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

QString& picturesFolder() {
  static QString folder;
  return folder;
}

// The pictures' file, open for as long as the program runs once it has been read as this
// build's; -1 until then.
int& picturesFile() {
  static int fd = -1;
  return fd;
}

// Reads `count` bytes at `offset` (from the file's start), all of them or none.
bool readAt(int fd, char* into, std::size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t n = ::pread(fd, into, count, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    into += n;
    count -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// The pictures' file of this build, opened; -1 where it is missing, is not a regular file (a
// named pipe is never waited on), is another build's or is not the size this build wrote (a
// mapping never reaches past its end).
int openPicturesFile() {
  if (picturesFile() >= 0) return picturesFile();
  QString folder = picturesFolder();
  if (folder.isEmpty()) folder = gAppPath.isEmpty() ? QCoreApplication::applicationDirPath() : gAppPath;
  if (!folder.endsWith(u'/')) folder += u'/';
  const QByteArray path = QFile::encodeName(folder + QLatin1String(kPicturesFileName));
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != off_t(kPicturesFileSize)) {
    ::close(fd);
    return -1;
  }
  // Each picture reads its own few pages: the kernel need not read ahead of them.
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
  char header[kPicturesFileHeaderSize];
  if (!readAt(fd, header, sizeof header, 0) || std::memcmp(header, kPicturesFileMark, kPicturesFileMarkSize) != 0 ||
      std::memcmp(header + kPicturesFileMarkSize, kPicturesFileDigest, kPicturesFileDigestSize) != 0) {
    ::close(fd);
    return -1;
  }
  picturesFile() = fd;
  return fd;
}

void freeBytes(void* bytes) { delete static_cast<QByteArray*>(bytes); }

struct Mapping {
  void* at;
  std::size_t length;
};

void unmap(void* mapping) {
  const auto* m = static_cast<Mapping*>(mapping);
  ::munmap(m->at, m->length);
  delete m;
}

// Pixels of the pictures' file, writable, and what lets them go with the image that shows them.
struct Pixels {
  char* at = nullptr;
  std::size_t size = 0;
  QImageCleanupFunction release = nullptr;
  void* kept = nullptr;
};

// Lets the pixels go where no image took them.
struct PixelsHeld {
  Pixels pixels;
  ~PixelsHeld() {
    if (pixels.release) pixels.release(pixels.kept);
  }
};

Pixels bytesPixels(QByteArray* bytes) { return {bytes->data(), std::size_t(bytes->size()), freeBytes, bytes}; }

// Pixels stored as they are, mapped privately: laying words on them copies only the pages the
// words touch, and the rest stay the file's pages, which the system can drop and read again.
// They are read in one go as they are mapped, and nothing around them.
Pixels mappedPixels(int fd, std::size_t offset, std::size_t size) {
  const off_t at = off_t(kPicturesFileHeaderSize + offset);
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page > 0 && at % page == 0) {
    void* m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, at);
    if (m != MAP_FAILED) {
      ::madvise(m, size, MADV_RANDOM);
      // The system reads ahead at most its window (128 KB, often) at a time: asked a piece at a
      // time, the whole picture is on its way before its first page is touched.
      constexpr std::size_t kPiece = 64 * 1024;
      for (std::size_t from = 0; from < size; from += kPiece)
        ::madvise(static_cast<char*>(m) + from, std::min(kPiece, size - from), MADV_WILLNEED);
      return {static_cast<char*>(m), size, unmap, new Mapping{m, size}};
    }
  }
  // Pages larger than the file's boundaries, or no mapping to be had: the pixels read instead.
  auto* bytes = new QByteArray(qsizetype(size), Qt::Uninitialized);
  if (!readAt(fd, bytes->data(), size, at)) {
    delete bytes;
    return {};
  }
  return bytesPixels(bytes);
}

// A bitmap's pixels or a layer of words from the pictures' file, as they are shown (mapped, or
// uncompressed); none where they cannot be read.
Pixels filePixels(const char* name, std::size_t offset, std::size_t size, bool mapped) {
  readSoFar().emplace_back(name);
  const int fd = openPicturesFile();
  if (fd < 0 || size == 0) return {};
  if (mapped) return mappedPixels(fd, offset, size);
  QByteArray compressed(qsizetype(size), Qt::Uninitialized);
  if (!readAt(fd, compressed.data(), size, off_t(kPicturesFileHeaderSize + offset))) return {};
  return bytesPixels(new QByteArray(qUncompress(compressed)));
}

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
  const std::size_t count = std::size_t(bitmap.width) * std::size_t(bitmap.height);
  PixelsHeld held{filePixels(bitmap.name, bitmap.offset, bitmap.size, bitmap.mapped)};
  if (held.pixels.size != 4 * count) return QImage();
  auto* pixels = reinterpret_cast<std::uint32_t*>(held.pixels.at);
  if (picture.words) {
    const PictureWordsBitmap& words = picture.words[index];
    const WordsBox& box = words.box;
    if (box.width > 0 && box.height > 0) {
      const PixelsHeld layer{filePixels(words.name, words.offset, words.size, false)};
      const std::size_t inBox = std::size_t(box.width) * std::size_t(box.height);
      if (box.x < 0 || box.y < 0 || box.x + box.width > bitmap.width || box.y + box.height > bitmap.height ||
          layer.pixels.size != 8 * inBox)
        return QImage();
      const auto* ink = reinterpret_cast<const std::uint32_t*>(layer.pixels.at);
      layWords(pixels, std::size_t(bitmap.width), box, ink, ink + inBox);
    }
  }
  // The image keeps the pixels, and lets them go with its last copy.
  const Pixels kept = std::exchange(held.pixels, Pixels{});
  return QImage(reinterpret_cast<uchar*>(kept.at), bitmap.width, bitmap.height, bitmap.width * 4,
                drawing.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, kept.release, kept.kept);
}

const std::vector<std::string>& picturePixelsRead() { return readSoFar(); }

void setPicturesFolder(const QString& folder) {
  if (picturesFile() >= 0) ::close(picturesFile());
  picturesFile() = -1;
  picturesFolder() = folder;
}

}  // namespace quillbee
