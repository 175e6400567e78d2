# Compresses SRC into DST as Debian wants its manual pages and changelogs: the best compression,
# and no name or time stamp in the header, so the same file always gives the same bytes.
execute_process(COMMAND gzip -9 -n -c "${SRC}" OUTPUT_FILE "${DST}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${DST}")
  message(FATAL_ERROR "gzip could not compress ${SRC}")
endif()
