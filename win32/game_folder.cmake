# The Windows game folder, included after the setsuna target: the six pictures and a starting
# Data.ini beside setsuna.exe, and the zip a Windows player unpacks. The artwork is drawn by a host
# build (its drawing program needs Qt), whose art/ folder SETSUNA_ART_DIR names.
set(SETSUNA_ART_DIR "" CACHE PATH "The art/ folder of a host build that drew the artwork")
if(NOT EXISTS "${SETSUNA_ART_DIR}/setsuna.ico")
    message(FATAL_ERROR "The Windows build takes its artwork from a host build: draw it with "
        "`cmake --build <host build> --target setsuna_art` and pass "
        "-DSETSUNA_ART_DIR=<host build>/art (`make windows` does both)")
endif()

# windres reports no dependencies: redrawn artwork or an edited manifest must still reach the exe.
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/setsuna.rc APPEND PROPERTY OBJECT_DEPENDS
    ${SETSUNA_ICON_ICO} ${SETSUNA_BUILTIN_BMP} ${SETSUNA_MANIFEST})

set(picture_names ${SETSUNA_PICTURE_NAMES})
list(TRANSFORM picture_names PREPEND ${SETSUNA_ART_DIR}/ OUTPUT_VARIABLE drawn_pictures)
list(TRANSFORM picture_names PREPEND ${SETSUNA_PROGRAM_DIR}/ OUTPUT_VARIABLE placed_pictures)
set(starting_data_ini ${PROJECT_SOURCE_DIR}/assets/Data.ini)

add_custom_command(OUTPUT ${placed_pictures}
    COMMAND ${CMAKE_COMMAND} -E copy ${drawn_pictures} ${SETSUNA_PROGRAM_DIR}
    DEPENDS ${drawn_pictures}
    VERBATIM)
# Data.ini only when none is there yet: a rebuild never resets a player's statistics.
add_custom_target(setsuna_pictures
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${starting_data_ini} -DTARGET=${SETSUNA_PROGRAM_DIR}/Data.ini
            -P ${PROJECT_SOURCE_DIR}/assets/keep_data_ini.cmake
    DEPENDS ${placed_pictures}
    VERBATIM)
add_dependencies(setsuna setsuna_pictures)

# The zip holds the program without its debugging symbols, the pictures, the starting Data.ini
# (never the one beside the built program, which a test run or a game played here may have
# changed) and the read-me, with Windows' line ends so that every Notepad shows its lines.
set(zip_name setsuna-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows.zip)
set(SETSUNA_ZIP ${CMAKE_BINARY_DIR}/${zip_name} CACHE INTERNAL "The Windows game's zip")
set(zip_folder ${CMAKE_CURRENT_BINARY_DIR}/zip)
set(readme ${CMAKE_CURRENT_BINARY_DIR}/readme.txt)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/readme.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${SETSUNA_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
    COMMAND ${CMAKE_STRIP} -o ${zip_folder}/setsuna.exe $<TARGET_FILE:setsuna>
    COMMAND ${CMAKE_COMMAND} -E copy ${drawn_pictures} ${starting_data_ini} ${readme} ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
            ${CMAKE_COMMAND} -E tar cf ${SETSUNA_ZIP} --format=zip
            setsuna.exe ${picture_names} Data.ini readme.txt
    DEPENDS setsuna ${drawn_pictures} ${starting_data_ini} ${readme}
    COMMENT "Packing ${zip_name}"
    VERBATIM)
add_custom_target(setsuna_zip ALL DEPENDS ${SETSUNA_ZIP})
