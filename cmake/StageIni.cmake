# Copies the default settings file into the program folder unless one is there:
# options saved by a child survive a rebuild.
if(NOT EXISTS "${DST}")
  configure_file("${SRC}" "${DST}" COPYONLY)
endif()
