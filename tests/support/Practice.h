#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class frmTable;

namespace quillbee::test {

// The draws of the program's generator that give multiplication problems d x factor, one d
// after the other, with a fixed factor and multiplication alone ticked: for each problem the
// operation's draw, then the digit's.
std::vector<double> multiplicationDraws(std::initializer_list<int> digits);

// Keys typed into the practice picture, one after the other.
void typeKeys(frmTable& w, const QString& keys);

}  // namespace quillbee::test
