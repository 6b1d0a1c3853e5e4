# Run by the build after a test program is linked (cmake -P): lists the program's GoogleTest suites
# and writes CTEST_FILE, one ctest test per suite that runs the suite's tests in one process.
#     -D TEST_EXECUTABLE=<program> -D TEST_WORKING_DIR=<folder> -D TEST_ENVIRONMENT=<list>
#     -D CTEST_FILE=<file written> [-D LONG_SUITES=<suite>:<cost>,...: these start first, the
#      highest COST first (about their seconds under the sanitizers)]
#     [-D OWN_DISPLAY_SUITES=<suite>,...: these run on an X server of their own, through
#      DISPLAY_LAUNCHER=<script>]
#     [-D SPLIT_SUITES=<suite>,...: these run test by test, as their tests hang on what the others
#      of the suite leave behind, or to spread a long suite over the cores]
#     [-D TIMEOUTS=<suite>:<seconds>,...: the TIMEOUT of these suites' tests]
#     [-D FIXTURE=<name>: every test requires the ctest fixture, which a setup test provides]
#     [-D TIMEOUT=<seconds>: each test's time-out; a long suite's is four times its COST, at least
#      this and at most -D MAX_TIMEOUT=<seconds>]
# A test is named <program>/<suite> without the program's "test_" (models/ArmyOrders): two programs
# may hold suites of the same name.
# A process per suite instead of one per test: the program start (its libraries, the sanitizers'
# start-up and leak scan at exit) is paid once per suite, and what a suite shares between its
# tests (SetUpTestSuite, a battle fought once for several tests) is made once.
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                TIMEOUT 60
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${output}\n${errors}")
endif()
# Semicolons in parameter values would split the lines.
string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
get_filename_component(program "${TEST_EXECUTABLE}" NAME)
set(content "# The suites of ${program} (written by cmake/GameTestSuites.cmake)\n")
string(REPLACE "," ";" split "${SPLIT_SUITES}")
set(suites)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.( *#.*)?$")
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "^DISABLED_" AND NOT suite MATCHES "/DISABLED_")
            list(APPEND suites "${suite}")
        endif()
    elseif(suite IN_LIST split AND line MATCHES "^  ([A-Za-z0-9_/]+)( *#.*)?$")
        list(APPEND tests_of_${suite} "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES suites)
string(REGEX REPLACE "^test_" "" short "${program}")
string(REPLACE "," ";" long_entries "${LONG_SUITES}")
set(long)
foreach(entry IN LISTS long_entries)
    if(entry MATCHES "^(.+):([0-9]+)$")
        set(suite "${CMAKE_MATCH_1}")
        set(cost "${CMAKE_MATCH_2}")
    else()
        set(suite "${entry}")
        set(cost 100)
    endif()
    list(APPEND long "${suite}")
    set(cost_of_${suite} ${cost})
endforeach()
string(REPLACE "," ";" timeout_entries "${TIMEOUTS}")
set(timed)
foreach(entry IN LISTS timeout_entries)
    if(entry MATCHES "^(.+):([0-9]+)$")
        list(APPEND timed "${CMAKE_MATCH_1}")
        set(timeout_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()
string(REPLACE "," ";" own_display "${OWN_DISPLAY_SUITES}")
set(entries)
foreach(suite IN LISTS suites)
    if(suite IN_LIST split)
        foreach(test IN LISTS tests_of_${suite})
            list(APPEND entries "${suite}|${suite}.${test}")
        endforeach()
    else()
        list(APPEND entries "${suite}|${suite}.*")
    endif()
endforeach()
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "\\|.*" "" suite "${entry}")
    string(REGEX REPLACE ".*\\|" "" filter "${entry}")
    string(REGEX REPLACE "\\.\\*$" "" name "${short}/${filter}")
    set(launcher)
    if(suite IN_LIST own_display)
        set(launcher "[==[${DISPLAY_LAUNCHER}]==] ")
    endif()
    string(APPEND content
        "add_test([==[${name}]==] ${launcher}[==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
    set(timeout ${TIMEOUT})
    if(suite IN_LIST long)
        string(APPEND content " COST ${cost_of_${suite}}")
        math(EXPR timeout "${cost_of_${suite}} * 4")
        if(timeout LESS TIMEOUT)
            set(timeout ${TIMEOUT})
        endif()
        if(MAX_TIMEOUT AND timeout GREATER MAX_TIMEOUT)
            set(timeout ${MAX_TIMEOUT})
        endif()
    endif()
    if(suite IN_LIST timed)
        set(timeout ${timeout_of_${suite}})
    endif()
    if(timeout)
        string(APPEND content " TIMEOUT ${timeout}")
    endif()
    if(FIXTURE)
        string(APPEND content " FIXTURES_REQUIRED [==[${FIXTURE}]==]")
    endif()
    if(TEST_ENVIRONMENT)
        string(APPEND content " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]")
    endif()
    string(APPEND content ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
