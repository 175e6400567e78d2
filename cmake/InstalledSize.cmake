# Run by CPack after it has built the Debian package: CPack's Installed-Size counts the program
# twice, once more through the link that makes the command, and no CPack variable sets the field;
# packaging/installed-size.sh sets it to what the files take.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND bash ${CPACK_QUILLBEE_SOURCE_DIR}/packaging/installed-size.sh ${package}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not set the Installed-Size of ${package}")
    endif()
  endif()
endforeach()
