# Run by `cmake --install`: the desktop entry names the folder the game was installed to (the
# prefix, or GAME_SUBDIR in it).
string(REGEX REPLACE "/$" "" GAME_DIR "${CMAKE_INSTALL_PREFIX}/${GAME_SUBDIR}")
set(game_dir "$ENV{DESTDIR}${GAME_DIR}")
configure_file("${DESKTOP_TEMPLATE}" "${game_dir}/setsuna.desktop" @ONLY)
message(STATUS "Installing: ${game_dir}/setsuna.desktop")
