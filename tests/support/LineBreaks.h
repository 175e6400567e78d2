#pragma once

#include <QString>
#include <QTextBoundaryFinder>

#include "core/base/Format.h"

namespace quillbee::test {

// `text` as it may be broken into lines: a "|" at every place a line may break (by the rules a
// text layout follows), the invisible marks of pathForMessage left out.
inline QString lineBreaks(const QString& text) {
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  QString out;
  qsizetype from = 0;
  for (qsizetype p = lines.toNextBoundary(); p != -1; p = lines.toNextBoundary()) {
    out += text.mid(from, p - from);
    if (p < text.size()) out += u'|';
    from = p;
  }
  return out.remove(QChar(kWordJoiner)).remove(QChar(kZeroWidthSpace));
}

}  // namespace quillbee::test
