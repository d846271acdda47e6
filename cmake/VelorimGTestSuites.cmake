# GoogleTest programs that drive the game's Qt windows, run as one ctest test per suite:
# the cases of a suite share a process, as each process starts an application, loads the
# fonts and draws the artwork (the Earth at each scale) before its first case, which took
# most of the CPU of a case run on its own. GoogleTest still runs and reports every case;
# a skipped case marks its suite skipped. The suites are listed when ctest starts, so
# building needs no display.
#   velorim_gtest_suites(TARGET PREFIX prefix [TIMEOUT seconds] [ENVIRONMENT var=value...])
set(velorim_gtest_suites_script "${CMAKE_CURRENT_LIST_DIR}/VelorimGTestSuitesAdd.cmake")
function(velorim_gtest_suites target)
  cmake_parse_arguments(arg "" "PREFIX;TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${file}" CONTENT "\
set(cmake [==[${CMAKE_COMMAND}]==])
set(executable [==[$<TARGET_FILE:${target}>]==])
set(prefix [==[${arg_PREFIX}]==])
set(timeout [==[${arg_TIMEOUT}]==])
set(environment [==[${arg_ENVIRONMENT}]==])
set(workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${velorim_gtest_suites_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
