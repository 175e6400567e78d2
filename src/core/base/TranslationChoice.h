#pragma once

#include <QString>
#include <QStringList>

namespace quillbee {

// Which of the program's translations serves a desktop that asks for `uiLanguages`, most wanted
// first, in the forms QLocale::uiLanguages() gives ("de-AT", "pt-Latn-BR", "es", "C"). The
// translations are named as their files are: a language alone ("de"), or a language and its
// country ("pt_BR"). A language's wish is served by the translation named for its language and
// country, else by the one named for its language alone; a wish that neither serves passes to
// the next one. English is the program's own language: a wish for it (in any country) ends the
// search. Where no wish is served so, and none is for English, the first wish that has a
// translation of its language for another country, in the same script, is served by that one:
// a desktop in Portugal ("pt-PT") gets Brazil's "pt_BR" (the same language to a child, where
// English would be a foreign one), unless it asks for a translation it has or for English
// before. Gives back the name of the translation, or an empty string for English.
QString translationFor(const QStringList& uiLanguages, const QStringList& translations);

}  // namespace quillbee
