#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quillbee {

// The faces the windows are laid out in, each with the installed free face of similar shape
// and metrics that stands in for it.
const std::vector<std::pair<QString, QString>>& fontStandIns();

// Maps every layout face to its stand-in; run once at start-up, before any window exists.
void installFontSubstitutions();

}  // namespace quillbee
