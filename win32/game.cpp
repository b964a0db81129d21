/*
 * Sets up the common controls, returns 0 at once if SingleCopy refuses this copy, and otherwise
 * keeps the main window's object alive until the message loop returns.
 */
#include "win32/game.h"

#include "win32/form1.h"
#include "win32/message_loop.h"
#include "win32/program_folder.h"
#include "win32/single_copy.h"

#include <commctrl.h>

namespace win32 {

int runGame() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    const std::string folder = programFolder();
    SingleCopy game(folder);
    if (!game.mayRun()) {
        return 0;
    }
    Form1 window(game, folder);
    window.start();
    return runMessageLoop();
}

} // namespace win32
