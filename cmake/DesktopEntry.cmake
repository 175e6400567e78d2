# The menu entry and the software centre's metainfo in every language the program speaks. Their
# texts are translated in the languages' .ts files, in the context DesktopEntry
# (src/ui/desktop/DesktopEntryTexts.cpp); here lconvert carries each .ts file to a gettext .po
# file, cmake/DesktopPo.cmake keeps that context, and msgfmt writes the translations into the two
# files (msgfmt --desktop, and --xml with the metainfo rules that come with appstream). xgettext's
# template of the two English files is checked against the context, so a text changed in one
# of them and not in the other stops the build.
#   QUILLBEE_DESKTOP_ENTRY, QUILLBEE_METAINFO: the translated files, for installing.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
find_program(QUILLBEE_MSGFMT msgfmt REQUIRED)
find_program(QUILLBEE_XGETTEXT xgettext REQUIRED)
find_file(QUILLBEE_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its /usr/local/share/gettext/its REQUIRED
          NO_DEFAULT_PATH)

set(QUILLBEE_DESKTOP_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop/${QUILLBEE_APP_ID}.desktop)
set(QUILLBEE_METAINFO_SOURCE ${PROJECT_SOURCE_DIR}/resources/desktop/${QUILLBEE_APP_ID}.metainfo.xml)
set(QUILLBEE_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(QUILLBEE_DESKTOP_ENTRY ${QUILLBEE_DESKTOP_DIR}/${QUILLBEE_APP_ID}.desktop)
set(QUILLBEE_METAINFO ${QUILLBEE_DESKTOP_DIR}/${QUILLBEE_APP_ID}.metainfo.xml)
file(MAKE_DIRECTORY ${QUILLBEE_DESKTOP_DIR}/po)

set(template ${QUILLBEE_DESKTOP_DIR}/english.pot)
add_custom_command(
  OUTPUT ${template}
  COMMAND ${QUILLBEE_XGETTEXT} --its=${QUILLBEE_METAINFO_ITS} --omit-header -o ${template}.new
          ${QUILLBEE_METAINFO_SOURCE}
  COMMAND ${QUILLBEE_XGETTEXT} --omit-header -j -L Desktop -o ${template}.new ${QUILLBEE_DESKTOP_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E rename ${template}.new ${template}
  DEPENDS ${QUILLBEE_DESKTOP_SOURCE} ${QUILLBEE_METAINFO_SOURCE}
  COMMENT "Listing the texts of the menu entry and the metainfo")

file(GLOB QUILLBEE_DESKTOP_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quillbee_*.ts)
set(pos)
set(languages)
foreach(ts IN LISTS QUILLBEE_DESKTOP_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^quillbee_" "" language ${name})
  set(po ${QUILLBEE_DESKTOP_DIR}/po/${language}.po)
  add_custom_command(
    OUTPUT ${po}
    COMMAND Qt6::lconvert -i ${ts} -o ${QUILLBEE_DESKTOP_DIR}/${language}.all.po
    COMMAND ${CMAKE_COMMAND} -DSRC=${QUILLBEE_DESKTOP_DIR}/${language}.all.po -DDST=${po} -DCHECK=${template}
            -P ${PROJECT_SOURCE_DIR}/cmake/DesktopPo.cmake
    DEPENDS ${ts} ${template} ${PROJECT_SOURCE_DIR}/cmake/DesktopPo.cmake
    COMMENT "Carrying the menu entry's ${language} texts to gettext")
  list(APPEND pos ${po})
  list(APPEND languages ${language})
endforeach()
list(JOIN languages " " linguas)
file(CONFIGURE OUTPUT ${QUILLBEE_DESKTOP_DIR}/po/LINGUAS CONTENT "${linguas}\n")

add_custom_command(
  OUTPUT ${QUILLBEE_DESKTOP_ENTRY} ${QUILLBEE_METAINFO}
  COMMAND ${QUILLBEE_MSGFMT} --desktop --template=${QUILLBEE_DESKTOP_SOURCE} -d ${QUILLBEE_DESKTOP_DIR}/po
          -o ${QUILLBEE_DESKTOP_ENTRY}
  COMMAND ${QUILLBEE_MSGFMT} --xml --template=${QUILLBEE_METAINFO_SOURCE} -d ${QUILLBEE_DESKTOP_DIR}/po
          -o ${QUILLBEE_METAINFO}
  DEPENDS ${pos} ${QUILLBEE_DESKTOP_SOURCE} ${QUILLBEE_METAINFO_SOURCE}
  COMMENT "Translating the menu entry and the metainfo")
add_custom_target(desktop_entry ALL DEPENDS ${QUILLBEE_DESKTOP_ENTRY} ${QUILLBEE_METAINFO})
