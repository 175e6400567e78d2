#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "support/ScopedEnv.h"

namespace quillbee::test {

// The C library's locales that a test names ("en_CA.UTF-8"), made for as long as the object lives
// in a folder of its own that LOCPATH points at, as a machine that has them answers: each one's
// paper (LC_PAPER) compiled by localedef from the machine's locale sources (Debian's locales
// package), with nothing installed on the machine. Only the paper is made, so that a dozen
// locales take a second; ok() says whether they were made and why() why not.
class PaperLocales {
 public:
  explicit PaperLocales(const QStringList& locales);
  PaperLocales(const PaperLocales&) = delete;
  PaperLocales& operator=(const PaperLocales&) = delete;

  bool ok() const { return why_.isEmpty(); }
  QString why() const { return why_; }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ScopedEnv> locpath_;
  QString why_;
};

}  // namespace quillbee::test
