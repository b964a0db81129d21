# setsuna_game_folder(PROGRAM): makes the front end's program folder (SETSUNA_PROGRAM_DIR) the
# game folder of its program, named setsuna there whatever its target is called. The program is
# built there; beside it go the six pictures drawn into SETSUNA_ART_DIR and the starting
# Data.ini, the latter only where none is there yet, since a rebuild must never reset a player's
# statistics. `cmake --install` makes the front end's folder under the install prefix
# (SETSUNA_INSTALL_DIR) a game folder the same way. The target PROGRAM_game_files places the
# files, for tests that copy them.
set(SETSUNA_KEEP_DATA_INI ${CMAKE_CURRENT_LIST_DIR}/keep_data_ini.cmake)
set(SETSUNA_STARTING_DATA_INI ${PROJECT_SOURCE_DIR}/assets/Data.ini)

function(setsuna_game_folder program)
    set(folder ${SETSUNA_PROGRAM_DIR})
    set(installed ${SETSUNA_INSTALL_DIR})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder}
        OUTPUT_NAME setsuna)

    set(names ${SETSUNA_PICTURE_NAMES})
    list(TRANSFORM names PREPEND ${SETSUNA_ART_DIR}/ OUTPUT_VARIABLE drawn)
    list(TRANSFORM names PREPEND ${folder}/ OUTPUT_VARIABLE placed)
    add_custom_command(OUTPUT ${placed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${drawn} ${folder}
        DEPENDS ${drawn}
        VERBATIM)
    add_custom_target(${program}_game_files ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${SETSUNA_STARTING_DATA_INI} -DTARGET=${folder}/Data.ini
                -P ${SETSUNA_KEEP_DATA_INI}
        DEPENDS ${placed}
        VERBATIM)
    # A build that draws the artwork itself draws it first.
    if(TARGET setsuna_art)
        add_dependencies(${program}_game_files setsuna_art)
    endif()
    add_dependencies(${program} ${program}_game_files)

    install(TARGETS ${program} RUNTIME DESTINATION ./${installed})
    install(FILES ${drawn} DESTINATION ./${installed})
    install(CODE "set(SOURCE \"${SETSUNA_STARTING_DATA_INI}\")
        set(TARGET \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}Data.ini\")
        set(REPORT ON)")
    install(SCRIPT ${SETSUNA_KEEP_DATA_INI})
endfunction()
