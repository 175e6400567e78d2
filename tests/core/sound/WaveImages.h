#pragma once

// Wave images of every layout, made field by field, for the tests of the reader and the player.
#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <vector>

namespace quillbee::test {

// A header of our own making: every field as given, so that a test can make it disagree.
struct Header {
  quint16 tag = 1;
  quint16 channels = 1;
  quint32 rate = 22050;
  quint16 bits = 16;
  qint64 byteRate = -1;    // -1: rate x block
  qint64 blockAlign = -1;  // -1: channels x bits / 8
  bool extensible = false;
  quint16 subTag = 1;  // the extensible header's format
};

inline void put16(QByteArray& b, quint16 v) {
  char c[2];
  qToLittleEndian(v, c);
  b.append(c, 2);
}
inline void put32(QByteArray& b, quint32 v) {
  char c[4];
  qToLittleEndian(v, c);
  b.append(c, 4);
}

inline QByteArray fmtChunk(const Header& h) {
  const quint16 block = h.blockAlign < 0 ? static_cast<quint16>(h.channels * h.bits / 8) : h.blockAlign;
  const quint32 byteRate = h.byteRate < 0 ? h.rate * block : static_cast<quint32>(h.byteRate);
  QByteArray f("fmt ");
  put32(f, h.extensible ? 40 : 16);
  put16(f, h.extensible ? 0xFFFE : h.tag);
  put16(f, h.channels);
  put32(f, h.rate);
  put32(f, byteRate);
  put16(f, block);
  put16(f, h.bits);
  if (h.extensible) {
    put16(f, 22);
    put16(f, h.bits);
    put32(f, h.channels == 2 ? 3 : 4);
    put16(f, h.subTag);
    f.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  return f;
}

inline QByteArray wave(const Header& h, const QByteArray& samples) {
  QByteArray w("RIFF");
  put32(w, 0);  // the RIFF size is not read
  w += "WAVE";
  w += fmtChunk(h);
  w += "data";
  put32(w, static_cast<quint32>(samples.size()));
  w += samples;
  return w;
}

// The same sequence of 16-bit samples, stored as `h` says (8-bit keeps only the high byte, so
// the samples are multiples of 256).
inline QByteArray encode(const Header& h, const std::vector<qint16>& s16) {
  QByteArray out;
  for (qint16 v : s16) {
    if (h.bits == 8 && h.tag == 1) out.append(static_cast<char>((v >> 8) + 128));
    if (h.bits == 16) put16(out, static_cast<quint16>(v));
    if (h.bits == 24) {
      out.append('\x5a');  // the low byte, below 16 bits
      put16(out, static_cast<quint16>(v));
    }
    if (h.bits == 32 && h.tag == 1) put32(out, static_cast<quint32>(v) << 16 | 0x1234u);
    if (h.bits == 32 && h.tag == 3) {
      char c[4];
      qToLittleEndian(static_cast<float>(v) / 32768.0f, c);
      out.append(c, 4);
    }
    if (h.bits == 64) {
      char c[8];
      qToLittleEndian(static_cast<double>(v) / 32768.0, c);
      out.append(c, 8);
    }
  }
  return out;
}

}  // namespace quillbee::test
