# The menu entry's and the software centre's translations of one language, as gettext's msgfmt
# reads them: the context DesktopEntry of the .po file lconvert made from the language's .ts file,
# without the context (msgfmt --desktop and --xml look texts up without one), and only what is
# translated. With CHECK (xgettext's template of the two files) it stops the build when a text of
# the files is not in that context word for word, so no text of the files goes untranslated.
#   cmake -DSRC=full.po -DDST=lang.po [-DCHECK=files.pot] -P DesktopPo.cmake
file(READ ${SRC} po)
# One entry a paragraph; gettext's strings are joined across their lines.
string(REPLACE "\r" "" po "${po}")
string(REGEX REPLACE "\n\n+" "\n\n" po "${po}")
string(REPLACE ";" "\\;" po "${po}")
string(REPLACE "\n\n" ";" entries "${po}")

function(po_string entry key out)
  # The text of `key "..."` and the "..." lines that follow it, unescaped only as far as joining.
  if(NOT entry MATCHES "(^|\n)${key} (\"[^\n]*\")((\n\"[^\n]*\")*)")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(text "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
  string(REGEX REPLACE "\"\n\"" "" text "${text}")
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(out "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n")
set(known "\n")
foreach(entry IN LISTS entries)
  po_string("${entry}" msgctxt context)
  if(NOT context MATCHES "^DesktopEntry(\\|.*)?$")
    continue()
  endif()
  po_string("${entry}" msgid id)
  po_string("${entry}" msgstr str)
  string(APPEND known "${id}\n")
  # A text a language keeps as it is (the program's name) needs no translation of its own.
  if(str STREQUAL "" OR str STREQUAL id OR entry MATCHES "(^|\n)#, [^\n]*fuzzy")
    continue()
  endif()
  string(APPEND out "\nmsgid \"${id}\"\nmsgstr \"${str}\"\n")
endforeach()

if(CHECK)
  file(READ ${CHECK} pot)
  string(REPLACE "\r" "" pot "${pot}")
  string(REGEX REPLACE "\n\n+" "\n\n" pot "${pot}")
  string(REPLACE ";" "\\;" pot "${pot}")
  string(REPLACE "\n\n" ";" templates "${pot}")
  foreach(entry IN LISTS templates)
    po_string("${entry}" msgid id)
    if(id STREQUAL "")
      continue()
    endif()
    string(FIND "${known}" "\n${id}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The menu entry's or the metainfo's text \"${id}\" is not in the context DesktopEntry "
                          "(src/ui/desktop/DesktopEntryTexts.cpp): translators would never see it.")
    endif()
  endforeach()
endif()

file(WRITE ${DST}.new "${out}")
file(COPY_FILE ${DST}.new ${DST} ONLY_IF_DIFFERENT)
file(REMOVE ${DST}.new)
