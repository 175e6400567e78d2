#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quillbee {

inline constexpr const char* kHelpFileName = "vordan.hlp";

// The help file in the program's folder for the language the program speaks: vordan.<language>.hlp
// when it is there, else vordan.hlp.
QString helpFilePath();

// What every start of the program's windows does first, in the program and in the tests, once
// the application object exists: the program's name, the screen's resolution for the windows'
// twips, the installed faces that stand in for the ones the windows name, and the desktop's
// pacing; and a file-size limit makes a write fail (EFBIG) instead of ending the program (SIGXFSZ
// is ignored).
void prepareProgram();

// Moves a window to the middle of its screen.
void centreOnScreen(QWidget& window);

// The start-up sequence, run once by the start-up window before it is first shown: centre
// it, take the program folder, register the help file, read the settings, and fix the
// operations to multiplication.
void StartUp(QWidget& startupWindow, const QString& programFolder);

// The Help button: the help file at its contents page, beside the window it was asked for from.
void OpenHelp(QWidget* caller = nullptr);

// The Exit button: saves the settings, then ends the program at once. When the save fails a
// message names the file and the reason; the program ends all the same.
void SaveSettingsAndEnd(QWidget* messageParent);

// What ending the program does; tests replace it to stay alive. Gives back what it replaces;
// an empty function puts the program's own back.
std::function<void()> setEndProgram(std::function<void()> end);
void EndProgram();

}  // namespace quillbee
