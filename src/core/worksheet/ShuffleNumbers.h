#pragma once

#include <cstdint>
#include <span>

namespace quillbee {

// Fills elements 1 to n of `list` with a random permutation of 1 to n, drawing one fraction
// from Rnd() for each of the positions n down to 2. Element 0 is not touched; an n beyond
// the list's last element is cut to it.
void ShuffleNumbers(std::int16_t n, std::span<std::int16_t> list);

}  // namespace quillbee
