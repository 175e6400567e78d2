#pragma once

// How the tests' failures show Qt's values: as text, not as the bytes of the objects.
// Every test source gets this ahead of everything else (tests/support/CMakeLists.txt).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i > 0) *os << ", ";
    PrintTo(list[i], os);
  }
  *os << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toPercentEncoding(" ,.:;-_/()[]").toStdString() << "\" (" << bytes.size() << " bytes)";
}
