# Run by vormel_discover_qt_tests after a build: asks a Qt Test program for its functions and
# data rows (-datatags prints "<class> <function>" or "<class> <function> <row>" a line) and
# writes one add_test() for each to TEST_LIST_FILE, with TEST_ENVIRONMENT ("|" between the
# variables) and TEST_TIMEOUT.
cmake_minimum_required(VERSION 3.25)

foreach(variable TEST_EXECUTABLE TEST_PREFIX TEST_TIMEOUT TEST_LIST_FILE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "qt_test_list.cmake needs ${variable}")
  endif()
endforeach()
string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")

# The rows are listed in the environment the entries run in; without a display in any case.
set(ENV{QT_QPA_PLATFORM} offscreen)
foreach(assignment IN LISTS environment)
  string(FIND "${assignment}" "=" equals)
  string(SUBSTRING "${assignment}" 0 ${equals} name)
  math(EXPR value_start "${equals} + 1")
  string(SUBSTRING "${assignment}" ${value_start} -1 value)
  set(ENV{${name}} "${value}")
endforeach()

execute_process(COMMAND "${TEST_EXECUTABLE}" -datatags
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags failed (${result}):\n${listing}\n${errors}")
endif()

# A semicolon would split a row in two here, "]==]" would end its quoting below.
if(listing MATCHES ";" OR listing MATCHES "]==]")
  message(FATAL_ERROR "${TEST_EXECUTABLE}: a row's name holds \";\" or \"]==]\"")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "# Written by qt_test_list.cmake from ${TEST_EXECUTABLE} -datatags; do not edit.\n")
set(names "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_:]*) ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
    message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags: a line not understood: \"${line}\"")
  endif()
  set(function "${CMAKE_MATCH_2}")
  set(row "${CMAKE_MATCH_4}")
  set(selector "${function}")
  if(NOT row STREQUAL "")
    # Rows of initTestCase_data() would need both tags; no test uses them.
    if(row MATCHES "__global__")
      message(FATAL_ERROR "${TEST_EXECUTABLE}: global data rows are not supported")
    endif()
    string(APPEND selector ":${row}")
  endif()
  set(name "${TEST_PREFIX}.${selector}")
  if(name IN_LIST names)
    message(FATAL_ERROR "${TEST_EXECUTABLE}: two rows are called \"${selector}\"")
  endif()
  list(APPEND names "${name}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[${selector}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TEST_TIMEOUT}"
    " ENVIRONMENT [==[${environment}]==])\n")
endforeach()
if(names STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags listed no test functions")
endif()
file(WRITE "${TEST_LIST_FILE}" "${content}")
