// Runs a fuzz target without libFuzzer, in the ordinary test build: every file of the seed
// folders given, then a fixed number of inputs made from them by the usual mutations (bytes
// flipped, inserted, erased, repeated; two seeds spliced; random bytes), from a fixed seed so
// that a failure comes back the same. `make fuzz` runs the same target under libFuzzer for far
// longer; this keeps it exercised by every `make test`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

Bytes mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
  auto below = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  Bytes b = seeds.empty() ? Bytes{} : seeds[below(seeds.size())];
  const int steps = 1 + static_cast<int>(below(8));
  for (int i = 0; i < steps; ++i) {
    switch (below(7)) {
      case 0:  // flip a bit
        if (!b.empty()) b[below(b.size())] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:  // a byte replaced, often by one the readers care about
        if (!b.empty()) {
          static const char interesting[] = "0123456789-, \r\n\t\xEF\xBB\xBF";
          b[below(b.size())] = below(2) ? static_cast<std::uint8_t>(interesting[below(sizeof interesting - 1)])
                                        : static_cast<std::uint8_t>(random());
        }
        break;
      case 2:  // a byte inserted
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(b.size() + 1)), static_cast<std::uint8_t>(random()));
        break;
      case 3:  // a run erased
        if (!b.empty()) {
          const std::size_t at = below(b.size());
          b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                  b.begin() + static_cast<std::ptrdiff_t>(at + below(b.size() - at) + 1));
        }
        break;
      case 4:  // a run repeated
        if (!b.empty() && b.size() < 1 << 16) {
          const std::size_t at = below(b.size()), length = below(b.size() - at) + 1;
          const Bytes run(b.begin() + static_cast<std::ptrdiff_t>(at),
                          b.begin() + static_cast<std::ptrdiff_t>(at + length));
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(below(b.size() + 1)), run.begin(), run.end());
        }
        break;
      case 5:  // spliced with another seed
        if (!seeds.empty()) {
          const Bytes& other = seeds[below(seeds.size())];
          b.resize(below(b.size() + 1));
          b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(below(other.size() + 1)), other.end());
        }
        break;
      default:  // random bytes
        b.resize(below(64));
        for (auto& byte : b) byte = static_cast<std::uint8_t>(random());
        break;
    }
  }
  return b;
}

}  // namespace

// Usage: replay COUNT SEED_FOLDER...
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s COUNT SEED_FOLDER...\n", argv[0]);
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  std::vector<Bytes> seeds;
  for (int i = 2; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      run(seeds.back());
    }
  }
  std::mt19937 random(20261222);
  for (long i = 0; i < count; ++i) run(mutate(seeds, random));
  std::printf("%zu seeds and %ld generated inputs, no failure\n", seeds.size(), count);
  return 0;
}
