#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quillbee {

// Puts the program's texts in the language of `locale`, and Qt's own dialogs and buttons in the
// same language, when the program has a translation for it (translationFor says which one serves
// the locale); otherwise the program is in English, as its texts are written in the sources. The
// windows are laid out from the right in a language its translation says is written so
// (writtenRightToLeft), from the left in any other. A later call replaces the language of an
// earlier one. Gives back whether a translation was loaded.
bool useLanguage(const QLocale& locale);

// The languages the program has a translation for ("de", "es", "fr", "pt_BR", ...), from the
// translations compiled into it (quillbee_<language>.qm).
QStringList translatedLanguages();

// The language the program's texts are in now: "en", or the name of the translation loaded
// ("de", "fr", "pt_BR", ...), which is also the name of its help file (vordan.<language>.hlp).
QString programLanguage();

}  // namespace quillbee
