#pragma once

// The file of the pictures' pixels, in the program's folder beside the program (tools/picturegen
// writes it when the program is built; BuiltPictures.h reads it): kPicturesFileMark, then the
// first kPicturesFileDigestSize bytes of the SHA-256 of the rest, then the pixels the table of the
// pictures points into: the drawings at one device pixel per pixel as they are, each from a
// boundary of kPicturesFilePage bytes so that the program can map them, then the rest
// compressed. The program reads it only where its own table's digest is the file's and the file
// has the size the table names, so it never takes another build's pixels for its own.
//
// This header is read by the build tool as well as by the program: plain data only.
#include <cstddef>

namespace quillbee {

inline constexpr char kPicturesFileName[] = "pictures.dat";
inline constexpr char kPicturesFileMark[] = "Quillbee pictures 1\n";
inline constexpr std::size_t kPicturesFileMarkSize = sizeof kPicturesFileMark - 1;
inline constexpr std::size_t kPicturesFileDigestSize = 16;
inline constexpr std::size_t kPicturesFileHeaderSize = kPicturesFileMarkSize + kPicturesFileDigestSize;
// Where pixels stored as they are begin: a multiple of this many bytes from the file's start.
inline constexpr std::size_t kPicturesFilePage = 4096;

// The digest of the pixels the program was built with (the table tools/picturegen writes).
extern const unsigned char kPicturesFileDigest[kPicturesFileDigestSize];
// The size of that file, its header included.
extern const std::size_t kPicturesFileSize;

}  // namespace quillbee
