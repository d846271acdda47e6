# A catalogue holds every text marked in the sources, each translated:
# lupdate refreshes a copy of it (as `update_translations` would the file
# itself), and lrelease must then report nothing unfinished or untranslated.
#   cmake -DLUPDATE=... -DLRELEASE=... -DTS=... -DSOURCES_FILE=... -DINCLUDE=...
#         -DOPTIONS=... -DWORK=... -P check_catalogue.cmake
get_filename_component(name ${TS} NAME)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${TS} DESTINATION ${WORK})
file(STRINGS ${SOURCES_FILE} sources)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${INCLUDE} ${sources} -ts ${WORK}/${name}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK}/${name} -qm ${WORK}/check.qm
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed (${status}):\n${out}${err}")
endif()
if(NOT out MATCHES "and 0 unfinished" OR out MATCHES "untranslated")
  # Name the texts that need a translation.
  file(READ ${WORK}/${name} ts)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*<translation type=\"unfinished\">"
         missing "${ts}")
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "${name} is not complete: ${out}\n"
          "Run `cmake --build BUILD --target update_translations` and translate:\n${missing}")
endif()
message(STATUS "${name}: ${out}")
