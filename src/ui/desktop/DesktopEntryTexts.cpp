// The texts of the program's menu entry (resources/desktop/*.desktop) and of its software centre
// page (resources/desktop/*.metainfo.xml), so that lupdate keeps them in each language's .ts file
// beside the program's own texts, in the context DesktopEntry. The build carries that context to
// gettext's .po files (lconvert) and translates the two files with msgfmt (cmake/DesktopEntry.cmake),
// which checks that each English text here is the one of the files, word for word.
//
// The program itself never shows these texts.
#include <QtGlobal>

namespace quillbee {

extern const char* const kDesktopEntryTexts[];

const char* const kDesktopEntryTexts[] = {
    //: The program's name in the menu and the software centre: keep Quillbee.
    QT_TRANSLATE_NOOP("DesktopEntry", "Quillbee"),
    //: The menu entry's kind of program, shown under or beside its name.
    QT_TRANSLATE_NOOP("DesktopEntry", "Times Tables Drill"),
    //: The menu entry's tooltip; write the times sign your schools write.
    QT_TRANSLATE_NOOP("DesktopEntry", "Study and practise the times tables from 0 x 0 to 9 x 9"),
    //: Words a parent may type to find the program in the menu, each ended by ";" (no spaces around
    //: it); keep the English words too where people search with them.
    QT_TRANSLATE_NOOP("DesktopEntry", "times tables;multiplication;arithmetic;math;drill;"),
    //: The software centre's one-line summary of the program.
    QT_TRANSLATE_NOOP("DesktopEntry", "Study and practise the times tables"),
    //: The software centre's description, first paragraph; write the times sign your schools write.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Quillbee is a small drill program for children that teaches and tests the times tables, "
                      "every product from 0 x 0 to 9 x 9, with pictures, sounds and a reward for a good run."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Study one table at a time, written as on paper; click a fact to see it built as rows of "
                      "shapes, with sounds."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Practise one problem at a time, typing the answer or clicking it on the on-screen keypad."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "See the counts, the percentage, the times and a reward ribbon, and review the wrong answers "
                      "beside the right ones."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry", "Time a run counting up or down, and choose the pause after each answer."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry", "Print a worksheet of 100 problems."),
    //: The publisher's name on the software centre's page: keep Brightleaf.
    QT_TRANSLATE_NOOP("DesktopEntry", "Brightleaf"),
};

}  // namespace quillbee
