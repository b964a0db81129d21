# GoogleTest, and add_game_test(name source... LIBS lib... [WIDGETS] [TIMEOUT seconds]): one line
# per test program. WIDGETS gives the program the application object that real Qt windows need;
# TIMEOUT bounds each of its tests.
if(CMAKE_CROSSCOMPILING)
    # Built from Debian's sources (package googletest) for the target system; they name their
    # targets GTest::gtest, GTest::gtest_main and GTest::gmock themselves.
    if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
        message(FATAL_ERROR "The tests of a cross build need GoogleTest's sources in "
            "/usr/src/googletest: install the Debian package googletest (make test does)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(add_game_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "TIMEOUT" "LIBS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    if(arg_WIDGETS)
        set(test_main qt_test_support)
    else()
        set(test_main GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBS} ${test_main} GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(arg_TIMEOUT)
        list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 300 PROPERTIES ${properties})
endfunction()
