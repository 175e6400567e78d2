#include "support/Practice.h"

#include <QTest>

#include "ui/main/frmTable.h"
#include "ui/widgets/PictureBox.h"

namespace quillbee::test {

std::vector<double> multiplicationDraws(std::initializer_list<int> digits) {
  std::vector<double> draws;
  for (int d : digits) {
    draws.push_back(0.0);
    draws.push_back((d + 0.5) / 10.0);
  }
  return draws;
}

void typeKeys(frmTable& w, const QString& keys) {
  for (QChar c : keys) QTest::keyClick(w.picPractice, c.toLatin1());
}

}  // namespace quillbee::test
