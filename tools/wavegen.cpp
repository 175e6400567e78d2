// wavegen: synthesises Quillbee's five sound effects and writes them as WAVE files.
//
//   usage: wavegen OUTDIR
//
// Writes OUTDIR/tada.wav, uhoh.wav, ding.wav, single.wav and boing.wav:
// 16-bit signed PCM, mono, 22050 Hz, canonical 44-byte RIFF header, little-endian.
// Everything is computed from fixed parameters (no randomness), so the same
// build always produces the same files.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquistGuard = 0.45 * kRate;  // partials above this are dropped

using Buffer = std::vector<double>;

std::size_t samples_for(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

// Smooth 0 -> 1 over x in [0, 1] (raised cosine), used for attacks and releases.
double smooth_step(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// One sine component of a voice: frequency ratio to the fundamental, relative
// amplitude, and how much faster than the fundamental it dies away
// (1 = same decay, 2 = twice as fast).
struct Partial {
  double ratio;
  double amp;
  double decay_speed;
};

// Shape of a note's loudness: a soft raised-cosine attack, an exponential
// decay with time constant `decay` seconds, and a raised-cosine release over
// the last `release` seconds of the note so that it always ends at zero.
struct Envelope {
  double attack;
  double decay;
  double release;
};

struct Note {
  double start;   // seconds from the beginning of the buffer
  double length;  // seconds, including the release
  double gain;    // linear
  Envelope env;
  std::vector<Partial> partials;
  // Instantaneous fundamental frequency in Hz at time t (seconds into the note).
  std::function<double(double)> freq;
};

std::function<double(double)> steady(double hz) {
  return [hz](double) { return hz; };
}

// Adds a note into the buffer, accumulating phase sample by sample so the
// frequency may change smoothly over the note.
void add_note(Buffer& out, const Note& n) {
  const std::size_t first = samples_for(n.start);
  const std::size_t count = samples_for(n.length);
  if (first + count > out.size()) {
    out.resize(first + count, 0.0);
  }
  // Phase of the fundamental, in radians. Notes last about a second at most, so
  // it stays small enough for full double precision without wrapping (wrapping
  // would also jump the phase of inharmonic partials and cause a click).
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f0 = n.freq(t);

    const double attack = n.env.attack > 0.0 ? smooth_step(t / n.env.attack) : 1.0;
    const double to_end = n.length - t;
    const double release = n.env.release > 0.0 ? smooth_step(to_end / n.env.release) : 1.0;
    const double since_attack = std::max(0.0, t - n.env.attack);

    double s = 0.0;
    for (const Partial& p : n.partials) {
      if (f0 * p.ratio >= kNyquistGuard) {
        continue;
      }
      const double decay = std::exp(-since_attack * p.decay_speed / n.env.decay);
      s += p.amp * decay * std::sin(p.ratio * phase);
    }
    out[first + i] += n.gain * attack * release * s;

    phase += kTwoPi * f0 / kRate;
  }
}

// Scales the buffer so that its largest sample sits at `peak_db` dBFS and
// appends `tail` seconds of silence.
void finish(Buffer& buf, double peak_db, double tail) {
  double peak = 0.0;
  for (double v : buf) {
    peak = std::max(peak, std::abs(v));
  }
  if (peak > 0.0) {
    const double scale = db_to_gain(peak_db) / peak;
    for (double& v : buf) {
      v *= scale;
    }
  }
  buf.resize(buf.size() + samples_for(tail), 0.0);
}

// ---------------------------------------------------------------------------
// The sounds

// A bright, slightly brassy voice: mostly harmonic, upper partials fading first.
const std::vector<Partial> kBrass = {
    {1.0, 1.00, 1.0}, {2.0, 0.55, 1.4}, {3.0, 0.32, 1.9}, {4.0, 0.16, 2.5}, {5.0, 0.08, 3.2}, {6.0, 0.04, 4.0},
};

// Two quick pickup notes, then a C major chord that rings out.
Buffer make_tada() {
  Buffer buf;
  const double g4 = 392.00;
  const double c5 = 523.25;
  const double e5 = 659.25;
  const double g5 = 783.99;
  const double c6 = 1046.50;

  const Envelope pickup{0.008, 0.25, 0.030};
  add_note(buf, {0.000, 0.100, 0.55, pickup, kBrass, steady(g4)});
  add_note(buf, {0.130, 0.100, 0.55, pickup, kBrass, steady(g4)});

  const Envelope chord{0.012, 0.45, 0.250};
  const double chord_start = 0.260;
  const double chord_length = 1.000;
  // A hair of detune on the inner voices gives a warm, ensemble shimmer.
  add_note(buf, {chord_start, chord_length, 0.50, chord, kBrass, steady(c5)});
  add_note(buf, {chord_start, chord_length, 0.40, chord, kBrass, steady(e5 * 1.0012)});
  add_note(buf, {chord_start, chord_length, 0.40, chord, kBrass, steady(g5 * 0.9990)});
  add_note(buf, {chord_start, chord_length, 0.25, chord, kBrass, steady(c6)});

  finish(buf, -4.0, 0.050);
  return buf;
}

// A soft, rounded voice with a gentle vibrato: the falling "uh-oh".
Buffer make_uhoh() {
  Buffer buf;
  const std::vector<Partial> woody = {
      {1.0, 1.00, 1.0},
      {2.0, 0.30, 2.0},
      {3.0, 0.10, 3.0},
      {4.0, 0.04, 4.0},
  };
  const auto wobbly = [](double hz, double glide) {
    // Vibrato of about 12 cents at 5.5 Hz; `glide` bends the pitch down by
    // that fraction over the note's last part, like a voice trailing off.
    return [hz, glide](double t) {
      const double vibrato = 1.0 + 0.007 * std::sin(kTwoPi * 5.5 * t);
      const double bend = 1.0 - glide * smooth_step((t - 0.15) / 0.25);
      return hz * vibrato * bend;
    };
  };
  const double a4 = 440.00;
  const double fs4 = 369.99;  // a minor third below
  add_note(buf, {0.000, 0.240, 0.80, {0.025, 0.60, 0.060}, woody, wobbly(a4, 0.0)});
  add_note(buf, {0.290, 0.420, 0.80, {0.030, 0.50, 0.150}, woody, wobbly(fs4, 0.04)});

  finish(buf, -5.0, 0.040);
  return buf;
}

// A high, short bell ping.
Buffer make_ding() {
  Buffer buf;
  // Bell-like, inharmonic partial set; higher partials die away much faster.
  const std::vector<Partial> bell = {
      {1.00, 1.00, 1.0}, {2.00, 0.45, 1.5}, {2.76, 0.35, 2.2}, {4.07, 0.18, 3.0}, {5.40, 0.10, 4.0},
  };
  const double e6 = 1318.51;
  add_note(buf, {0.000, 0.150, 1.0, {0.003, 0.045, 0.040}, bell, steady(e6)});

  finish(buf, -5.0, 0.030);
  return buf;
}

// A soft, round "pop": a very short blip whose pitch drops quickly.
Buffer make_single() {
  Buffer buf;
  const std::vector<Partial> round = {{1.0, 1.0, 1.0}, {2.0, 0.15, 2.0}};
  const auto drop = [](double t) { return 260.0 + 640.0 * std::exp(-t / 0.012); };
  add_note(buf, {0.000, 0.075, 1.0, {0.003, 0.020, 0.030}, round, drop});

  finish(buf, -6.0, 0.030);
  return buf;
}

// A springy "boing": a tone rising a little while a fast, decaying wobble
// swings its pitch up and down.
Buffer make_boing() {
  Buffer buf;
  const std::vector<Partial> twang = {
      {1.0, 1.00, 1.0},
      {2.0, 0.35, 1.6},
      {3.0, 0.15, 2.2},
  };
  const auto spring = [](double t) {
    const double base = 200.0 + 90.0 * smooth_step(t / 0.45);
    const double wobble = 0.28 * std::exp(-t / 0.16) * std::sin(kTwoPi * 11.0 * t);
    return base * (1.0 + wobble);
  };
  add_note(buf, {0.000, 0.500, 1.0, {0.006, 0.30, 0.120}, twang, spring});

  finish(buf, -4.0, 0.040);
  return buf;
}

// ---------------------------------------------------------------------------
// WAVE output

void put_u16(std::vector<unsigned char>& bytes, std::uint16_t v) {
  bytes.push_back(static_cast<unsigned char>(v & 0xFFu));
  bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFFu));
}

void put_u32(std::vector<unsigned char>& bytes, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<unsigned char>((v >> shift) & 0xFFu));
  }
}

void put_tag(std::vector<unsigned char>& bytes, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) {
    bytes.push_back(static_cast<unsigned char>(tag[i]));
  }
}

std::vector<unsigned char> encode_wave(const Buffer& samples) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  constexpr std::uint32_t kByteRate = kRate * kBlockAlign;
  const auto data_size = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::vector<unsigned char> bytes;
  bytes.reserve(44 + data_size);
  put_tag(bytes, "RIFF");
  put_u32(bytes, 36 + data_size);
  put_tag(bytes, "WAVE");
  put_tag(bytes, "fmt ");
  put_u32(bytes, 16);  // fmt chunk size
  put_u16(bytes, 1);   // PCM
  put_u16(bytes, kChannels);
  put_u32(bytes, kRate);
  put_u32(bytes, kByteRate);
  put_u16(bytes, kBlockAlign);
  put_u16(bytes, kBits);
  put_tag(bytes, "data");
  put_u32(bytes, data_size);

  for (double v : samples) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    const auto s = static_cast<std::int16_t>(std::clamp(q, -32768L, 32767L));
    put_u16(bytes, static_cast<std::uint16_t>(s));
  }
  return bytes;
}

bool write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    return false;
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "wavegen") << " OUTDIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "wavegen: cannot create directory " << dir << ": " << ec.message() << "\n";
    return 1;
  }

  struct Sound {
    const char* file;
    Buffer (*make)();
  };
  const Sound sounds[] = {
      {"tada.wav", make_tada},     {"uhoh.wav", make_uhoh},   {"ding.wav", make_ding},
      {"single.wav", make_single}, {"boing.wav", make_boing},
  };

  for (const Sound& s : sounds) {
    const std::filesystem::path path = dir / s.file;
    if (!write_file(path, encode_wave(s.make()))) {
      std::cerr << "wavegen: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
