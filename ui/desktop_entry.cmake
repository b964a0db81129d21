# Run by `cmake --install`: the desktop entry names the folder the game was installed to.
set(game_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(GAME_DIR "${CMAKE_INSTALL_PREFIX}")
configure_file("${DESKTOP_TEMPLATE}" "${game_dir}/setsuna.desktop" @ONLY)
message(STATUS "Installing: ${game_dir}/setsuna.desktop")
