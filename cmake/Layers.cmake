# One static library per layer folder of src/, made of every .cpp file in it, so that adding a
# file to a layer needs no change here.
function(game_add_layer name)
    cmake_parse_arguments(L "" "" "DEPENDS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${L_DEPENDS} ${L_LIBS})
endfunction()

# One test program per folder of tests/, made of every .cpp file in it.
function(game_add_tests name)
    cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    gtest_discover_tests(test_${name} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                         DISCOVERY_TIMEOUT 60)
endfunction()
