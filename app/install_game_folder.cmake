# Run by `cmake --install`: the desktop entry names the folder the game was installed to, and
# the starting Data.ini goes there only when none is there yet, so a reinstall keeps the
# player's statistics.
set(game_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(GAME_DIR "${CMAKE_INSTALL_PREFIX}")
if(DESKTOP_TEMPLATE)
    configure_file("${DESKTOP_TEMPLATE}" "${game_dir}/setsuna.desktop" @ONLY)
    message(STATUS "Installing: ${game_dir}/setsuna.desktop")
endif()
if(NOT EXISTS "${game_dir}/Data.ini")
    file(COPY_FILE "${STARTING_DATA_INI}" "${game_dir}/Data.ini")
    message(STATUS "Installing: ${game_dir}/Data.ini")
else()
    message(STATUS "Kept: ${game_dir}/Data.ini")
endif()
