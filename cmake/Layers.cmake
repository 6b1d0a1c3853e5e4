# One static library per layer folder of src/, made of every .cpp file in it, so that adding a
# file to a layer needs no change here. A layer that holds both screen or media code and code the
# models may use first gives the latter to a part library of its own (game_add_part, naming its
# files); the layer's library takes the rest of the folder. Files are not moved for it.
#
# The headless base is what the models may use besides one another: the foundation and the parts
# marked HEADLESS. It links none of SDL, OpenGL, FFmpeg or FreeType. The include check
# (scripts/check_layers.py) reads the list of its files that game_write_headless_list writes.

# The model layers: the battle's (battlefield to maneuver) and the campaign's (persons to campaign).
set(GAME_MODEL_FOLDERS battlefield units divisions army battleplans maneuver persons nations castles campaign)

# game_add_part(<library> FOLDER <folder> FILES <names> [HEADLESS] [DEPENDS <targets>] [LIBS <libs>])
# FILES are file names without extension, as classes name their files: <name>.cpp is compiled
# when it exists, and <name>.h and <name>.cpp belong to the part. Declare a folder's parts before
# its layer.
function(game_add_part name)
    cmake_parse_arguments(P "HEADLESS" "FOLDER" "FILES;DEPENDS;LIBS" ${ARGN})
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${P_FOLDER}")
    set(sources)
    foreach(file ${P_FILES})
        if(EXISTS "${dir}/${file}.cpp")
            list(APPEND sources "${dir}/${file}.cpp")
        elseif(NOT EXISTS "${dir}/${file}.h")
            message(FATAL_ERROR "${name}: ${P_FOLDER}/${file} has neither a .cpp nor a .h file")
        endif()
        if(P_HEADLESS)
            set_property(GLOBAL APPEND PROPERTY GAME_HEADLESS_FILES "${P_FOLDER}/${file}")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY GAME_CLAIMED_${P_FOLDER} ${sources})
    if(sources)
        game_add_library_(${name} "${sources}" "${P_DEPENDS}" "${P_LIBS}")
    endif()
endfunction()

# game_add_layer(<folder> [HEADLESS | MODEL] [DEPENDS <targets>] [LIBS <libs>])
# The folder's library, of the files no part took. HEADLESS puts the whole folder in the headless
# base; MODEL adds the library to the model group (the target "models").
function(game_add_layer name)
    cmake_parse_arguments(L "HEADLESS;MODEL" "" "DEPENDS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
    get_property(claimed GLOBAL PROPERTY GAME_CLAIMED_${name})
    if(claimed)
        list(REMOVE_ITEM sources ${claimed})
    endif()
    if(L_HEADLESS)
        set_property(GLOBAL APPEND PROPERTY GAME_HEADLESS_FILES "${name}/*")
    endif()
    if(NOT sources)
        return()
    endif()
    game_add_library_(${name} "${sources}" "${L_DEPENDS}" "${L_LIBS}")
    if(L_MODEL)
        set_property(GLOBAL APPEND PROPERTY GAME_MODEL_LIBRARIES ${name})
    endif()
endfunction()

function(game_add_library_ name sources depends libs)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${depends} ${libs})
endfunction()

# The model group as one target: the model libraries in one link group (they may call one another
# in any direction) and the headless base under them. Call after the model layers.
function(game_add_model_group)
    cmake_parse_arguments(G "" "" "BASE" ${ARGN})
    get_property(models GLOBAL PROPERTY GAME_MODEL_LIBRARIES)
    add_library(models INTERFACE)
    if(models)
        list(JOIN models "," group)
        target_link_libraries(models INTERFACE "$<LINK_GROUP:RESCAN,${group}>")
    endif()
    target_link_libraries(models INTERFACE ${G_BASE})
endfunction()

# Writes the files of the headless base, one "<folder>/<name>" a line ("<folder>/*" for a whole
# folder), for the include check.
function(game_write_headless_list path)
    get_property(files GLOBAL PROPERTY GAME_HEADLESS_FILES)
    list(JOIN files "\n" lines)
    file(CONFIGURE OUTPUT "${path}" CONTENT "# The headless base (written by cmake/Layers.cmake)\n${lines}\n")
endfunction()

# One test program per folder of tests/, made of every .cpp file in it, or of the FOLDERS given.
function(game_add_tests name)
    cmake_parse_arguments(T "" "FIXTURE" "LIBS;FOLDERS" ${ARGN})
    if(NOT T_FOLDERS)
        set(T_FOLDERS ${name})
    endif()
    set(sources)
    foreach(folder ${T_FOLDERS})
        file(GLOB folder_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
        list(APPEND sources ${folder_sources})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    # GoogleTest and the standard headers most test files include, parsed once per test program
    # instead of once per file: a fifth of a test file's compile time.
    if(GAME_TEST_PRECOMPILED_HEADERS)
        target_precompile_headers(test_${name} PRIVATE <gtest/gtest.h> <algorithm> <cmath> <cstring>
                                  <filesystem> <functional> <map> <memory> <set> <string> <vector>)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # With the standard strings parsed first, GCC 12 inlines their copies into the tests
            # differently and reports overreads and bounds that cannot be crossed in them (known
            # false warnings of its string copies); the sanitizer build checks the tests' accesses.
            target_compile_options(test_${name} PRIVATE -Wno-stringop-overread -Wno-array-bounds
                                   -Wno-stringop-overflow)
        elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            # No time stamp in the header's file, so that the compiler cache can reuse its users.
            target_compile_options(test_${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
    endif()
    if(GAME_UNITY_TESTS)
        set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # A batch's file includes the test files, so GCC takes their fixtures, which live in
            # anonymous namespaces, for a header's and warns of the tests derived from them.
            target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
    set(environment)
    if(GAME_TEST_ENVIRONMENT)
        set(environment ENVIRONMENT "${GAME_TEST_ENVIRONMENT}")
    endif()
    if(GAME_TESTS_PER_SUITE)
        game_discover_suites_(test_${name} "${CMAKE_CURRENT_BINARY_DIR}" "${GAME_TEST_ENVIRONMENT}" "${T_FIXTURE}")
    else()
        gtest_discover_tests(test_${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                             DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT} ${environment})
    endif()
endfunction()

# One ctest test per GoogleTest suite of the program (see cmake/GameTestSuites.cmake), listed after
# each link like gtest_discover_tests does per test.
function(game_discover_suites_ target folder environment fixture)
    # GAME_LONG_SUITES (of the caller) start first; GAME_OWN_DISPLAY_SUITES run on an X server of
    # their own each.
    list(JOIN GAME_LONG_SUITES "," long)
    list(JOIN GAME_OWN_DISPLAY_SUITES "," own_display)
    # GAME_SPLIT_SUITES run test by test; GAME_SUITE_TIMEOUTS (<suite>:<seconds>) bound a suite's
    # tests.
    list(JOIN GAME_SPLIT_SUITES "," split)
    list(JOIN GAME_SUITE_TIMEOUTS "," timeouts)
    set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
        BYPRODUCTS "${tests_file}"
        COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>" -D "TEST_WORKING_DIR=${folder}"
                -D "TEST_ENVIRONMENT=${environment}" -D "CTEST_FILE=${tests_file}" -D "LONG_SUITES=${long}"
                -D "OWN_DISPLAY_SUITES=${own_display}" -D "DISPLAY_LAUNCHER=${GAME_DISPLAY_LAUNCHER}"
                -D "SPLIT_SUITES=${split}" -D "TIMEOUTS=${timeouts}" -D "FIXTURE=${fixture}"
                -D "TIMEOUT=${GAME_TEST_TIMEOUT}" -D "MAX_TIMEOUT=${GAME_MAX_TEST_TIMEOUT}"
                -P "${CMAKE_SOURCE_DIR}/cmake/GameTestSuites.cmake"
        VERBATIM)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    file(WRITE "${include_file}"
         "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n"
         "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Every test of the calling folder that has no time-out of its own gets GAME_TEST_TIMEOUT, so that a
# stuck test fails in minutes with its log instead of holding the run to CI's limit. Call at the end
# of a folder's list of tests (a test's properties are the folder's own).
function(game_default_test_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property("${test}" TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties("${test}" PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
