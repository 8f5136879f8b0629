# Each function of a Qt Test program, and each data row of one, as a ctest entry of its own
# ("<prefix>.<function>" or "<prefix>.<function>:<row>"), so that ctest runs them side by side
# and a slow table takes as long as its slowest row, not as all its rows together.
#
#   vormel_discover_qt_tests(<target> [PREFIX <name>] [ENVIRONMENT <var=value>...]
#                            [TIMEOUT <seconds>])
#
# As gtest_discover_tests does, the list is taken after each build of <target>: the program is
# run with -datatags (offscreen, so no display is needed) and the entries are written to a file
# that ctest reads. A program that cannot list its rows fails the build.
set(VORMEL_QT_TEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/qt_test_list.cmake)

function(vormel_discover_qt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT" "ENVIRONMENT")
  if(NOT arg_PREFIX)
    set(arg_PREFIX ${target})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  string(MAKE_C_IDENTIFIER "${arg_PREFIX}" file_stem)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${file_stem}_qt_tests.cmake)
  # A list travels to the script with its semicolons as "|", the script turns them back.
  string(REPLACE ";" "|" environment "${arg_ENVIRONMENT}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_PREFIX=${arg_PREFIX}"
            -D "TEST_ENVIRONMENT=${environment}"
            -D "TEST_TIMEOUT=${arg_TIMEOUT}"
            -D "TEST_LIST_FILE=${list_file}"
            -P ${VORMEL_QT_TEST_LIST_SCRIPT}
    BYPRODUCTS ${list_file}
    VERBATIM)
  # Until the first build there is no list: one entry then says so instead of none at all.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${file_stem}_qt_tests_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${list_file}]==])\n"
    "  include([==[${list_file}]==])\n"
    "else()\n"
    "  add_test([==[${arg_PREFIX}.NOT_BUILT]==] [==[${arg_PREFIX}.NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
