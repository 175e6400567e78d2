#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace quillbee {

// The papers a worksheet can be saved on.
enum class Paper { A3, A4, A5, B5, Letter, Legal, Executive, Tabloid };

// What the system says about its paper, as the program finds it at the time of saving.
struct PaperSources {
  std::optional<QString> paperSize;  // PAPERSIZE, where set
  QString lcAll, lcPaper, lang;      // LC_ALL, LC_PAPER and LANG (empty where unset)
  QString paperConf;                 // the contents of libpaper's file (PAPERCONF or /etc/papersize)
};

// A paper by the name libpaper gives it ("a4", "Letter", "  legal\n"); nothing for a name it
// does not know.
std::optional<Paper> paperNamed(QStringView name);

// The file libpaper reads: `paperConfVariable` (PAPERCONF) where set, otherwise /etc/papersize.
QString paperConfPath(const QString& paperConfVariable);

// The paper that the C library's locale `name` ("en_CA.UTF-8") sets (its LC_PAPER), where that
// locale is on this machine (in LOCPATH, where set) and names a country. Nothing for a locale
// that names none ("C", "POSIX", "C.UTF-8", a bare language: they set A4 without meaning it), for
// one the machine does not have, and for a paper of no known size.
std::optional<Paper> paperOfLocale(const QString& name);

// The paper of the system, in this order: PAPERSIZE where it names a paper; the paper of the
// effective paper locale (LC_ALL, then LC_PAPER, then LANG), as paperOfLocale gives it; the first
// paper named in libpaper's file; Letter.
Paper systemPaper(const PaperSources& sources);

}  // namespace quillbee
