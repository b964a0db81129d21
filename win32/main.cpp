/*
 * Hands the process to runGame, whose result becomes the exit code.
 */
#include "win32/game.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return win32::runGame();
}
