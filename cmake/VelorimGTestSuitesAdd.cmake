# Read by ctest (see VelorimGTestSuites.cmake): lists the program's suites and adds one
# test per suite. Variables: cmake, executable, prefix, timeout, environment, workdir.
if(NOT EXISTS "${executable}")
  message(FATAL_ERROR "${executable} is not built: build it before running its tests")
endif()
execute_process(COMMAND "${cmake}" -E env ${environment} "${executable}" --gtest_list_tests
  WORKING_DIRECTORY "${workdir}" TIMEOUT 60
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${executable} --gtest_list_tests failed (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    set(cases_${suite} 0)
    list(APPEND suites "${suite}")
  elseif(suite AND line MATCHES "^  [^ ]")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${executable} lists no test")
endif()
foreach(suite IN LISTS suites)
  math(EXPR cost "${cases_${suite}} * 3")
  add_test("${prefix}${suite}" "${executable}" "--gtest_filter=${suite}.*")
  # COST: about the seconds a loaded machine takes (three a case at most), so that a
  # parallel run starts the large suites first. A suite is not split: its cases share
  # what each process draws once per scale, which is most of their CPU.
  set_tests_properties("${prefix}${suite}" PROPERTIES
    WORKING_DIRECTORY "${workdir}" TIMEOUT "${timeout}" ENVIRONMENT "${environment}"
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" COST "${cost}")
endforeach()
