# Two front ends built for one system keep apart: each has a game folder of its own, in the
# build and under the install prefix, so neither shares the other's Data.ini, pictures or
# single-copy guard; one front end alone keeps the build's folder and the prefix.
# Usage: cmake -DSOURCE_DIR=<source tree> -P front_end_folders_test.cmake
include(${SOURCE_DIR}/cmake/front_ends.cmake)

function(expect name wanted)
    if(NOT "${${name}}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${name} is \"${${name}}\", not \"${wanted}\"")
    endif()
endfunction()

setsuna_front_end_folders(/build ui)
expect(SETSUNA_PROGRAM_DIR_ui /build)
expect(SETSUNA_INSTALL_DIR_ui "")

setsuna_front_end_folders(/build ui other)
expect(SETSUNA_PROGRAM_DIR_ui /build)
expect(SETSUNA_PROGRAM_DIR_other /build/other)
expect(SETSUNA_INSTALL_DIR_other other/)
message(STATUS "two front ends on one system have game folders of their own")
