# Writes the manual page SRC as DST with an entry under FILES for each language's help file in
# HELP_DIR (vordan.<language>.hlp), in the program folder PROGRAM_DIR: they take the place of the
# line that says so, so a language added needs nothing more here.
file(READ "${SRC}" page)
set(marker ".\\\" The help file of each language: written here by the build (cmake/ManualPage.cmake).\n")
string(FIND "${page}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SRC} has no line \"${marker}\"")
endif()
file(GLOB helps RELATIVE "${HELP_DIR}" "${HELP_DIR}/vordan.*.hlp")
list(SORT helps)
set(entries "")
set(tag ".TP")
foreach(help ${helps})
  string(APPEND entries "${tag}\n.I ${PROGRAM_DIR}/${help}\n")
  set(tag ".TQ")
endforeach()
if(helps)
  string(APPEND entries "The help text in the language its name gives, which the Help button shows\n"
         "when the program speaks that language.\n")
endif()
string(REPLACE "${marker}" "${entries}" page "${page}")
file(WRITE "${DST}" "${page}")
