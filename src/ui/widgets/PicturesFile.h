#pragma once

// The file of the pictures' pixels, in the program's folder beside the program (tools/picturegen
// writes it when the program is built; BuiltPictures.h reads it): kPicturesFileMark, then the
// first kPicturesFileDigestSize bytes of the SHA-256 of the rest, then the compressed pixels the
// table of the pictures points into. The program reads it only where its own table's digest is
// the file's, so it never takes another build's pixels for its own.
//
// This header is read by the build tool as well as by the program: plain data only.
#include <cstddef>

namespace quillbee {

inline constexpr char kPicturesFileName[] = "pictures.dat";
inline constexpr char kPicturesFileMark[] = "Quillbee pictures 1\n";
inline constexpr std::size_t kPicturesFileMarkSize = sizeof kPicturesFileMark - 1;
inline constexpr std::size_t kPicturesFileDigestSize = 16;
inline constexpr std::size_t kPicturesFileHeaderSize = kPicturesFileMarkSize + kPicturesFileDigestSize;

// The digest of the pixels the program was built with (the table tools/picturegen writes).
extern const unsigned char kPicturesFileDigest[kPicturesFileDigestSize];

}  // namespace quillbee
