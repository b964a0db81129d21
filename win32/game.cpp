#include "win32/game.h"

#include "forms/main_form.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/program_folder.h"
#include "win32/single_game.h"
#include "win32/text.h"

#include <commctrl.h>

namespace win32 {

int runGame() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    const std::string folder = programFolder();
    SingleGame game(folder);
    if (!game.claimed()) {
        game.bringRunningGameForward(wide(forms::form1.caption));
        return 0;
    }
    MainWindow window(game, folder);
    window.start();
    return runMessageLoop();
}

} // namespace win32
