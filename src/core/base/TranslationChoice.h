#pragma once

#include <QString>
#include <QStringList>

namespace quillbee {

// Which of the program's translations serves a desktop that asks for `uiLanguages`, most wanted
// first, in the forms QLocale::uiLanguages() gives ("de-AT", "pt-Latn-BR", "es", "C"). The
// translations are named as their files are: a language alone ("de"), or a language and its
// country ("pt_BR"). A language's wish is served by the translation named for its language and
// country, else by the one named for its language alone: so "pt_BR" serves Brazil only, and a
// desktop in Portugal finds nothing until a "pt" or "pt_PT" translation is there. A wish that no
// translation serves passes to the next one. English is the program's own language: a wish for
// it (in any country) ends the search, as does the end of the list. Gives back the name of the
// translation, or an empty string for English.
QString translationFor(const QStringList& uiLanguages, const QStringList& translations);

}  // namespace quillbee
