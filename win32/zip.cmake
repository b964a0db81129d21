# The zip a Windows player unpacks: the program without its debugging symbols, the six pictures,
# the starting Data.ini (never the one beside the built program, which a test run or a game
# played here may have changed) and the read-me, with Windows' line ends so that every Notepad
# shows its lines.
set(picture_names ${SETSUNA_PICTURE_NAMES})
list(TRANSFORM picture_names PREPEND ${SETSUNA_ART_DIR}/ OUTPUT_VARIABLE drawn_pictures)
set(zip_name setsuna-${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}-windows.zip)
set(SETSUNA_ZIP ${CMAKE_BINARY_DIR}/${zip_name} CACHE INTERNAL "The Windows game's zip")
set(zip_folder ${CMAKE_CURRENT_BINARY_DIR}/zip)
set(readme ${CMAKE_CURRENT_BINARY_DIR}/readme.txt)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/readme.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${SETSUNA_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
    COMMAND ${CMAKE_STRIP} -o ${zip_folder}/setsuna.exe $<TARGET_FILE:setsuna>
    COMMAND ${CMAKE_COMMAND} -E copy ${drawn_pictures} ${SETSUNA_STARTING_DATA_INI} ${readme}
            ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
            ${CMAKE_COMMAND} -E tar cf ${SETSUNA_ZIP} --format=zip
            setsuna.exe ${picture_names} Data.ini readme.txt
    DEPENDS setsuna ${drawn_pictures} ${SETSUNA_STARTING_DATA_INI} ${readme}
    COMMENT "Packing ${zip_name}"
    VERBATIM)
add_custom_target(setsuna_zip ALL DEPENDS ${SETSUNA_ZIP})
