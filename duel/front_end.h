#pragma once

#include "forms/form.h"
#include "forms/message_boxes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace duel {

// Everything the rules may do to the window. The Qt window, the Win32 window, the page's window
// and the tests' recording fake implement it; the rules never know which one runs them. The
// window's clocks are not here: the core counts their ticks itself and tells the front end when to
// wake it.

using Slot = forms::Slot;
using forms::kazuSlot;

using Button = forms::GameButton;
using forms::BoxButtons;
namespace answer = forms::answer;

enum class PictureShow { shown, missing, unreadable };

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    // The window only shows the texts: the core keeps its own copy and never reads one back.
    virtual void setText(Slot slot, const std::string& text) = 0;
    // Reads the bitmap at path and shows it in the picture area, anew on every call; a missing
    // file is told apart from every other failure. The path is the program folder as the front end
    // gave it (the file system's own bytes on Linux, UTF-8 on Windows and in the page's file
    // system) and the file's name.
    virtual PictureShow showPicture(const std::string& path) = 0;
    // Modal to the whole program: returns only when the player has answered. The round's wake-ups
    // go on meanwhile.
    virtual std::int16_t messageBox(const std::string& text, const std::string& title,
                                    BoxButtons buttons) = 0;
    virtual void setEnabled(Button button, bool enabled) = 0;
    // The keyboard goes to this button (in the main window, whenever it is active).
    virtual void focusOn(Button button) = 0;
    // The statistics window, its controls filled with these texts, beside the main window;
    // while it is open it is brought forward unchanged instead.
    virtual void showStatistics(const std::vector<forms::ControlText>& texts) = 0;
    // An information window: the story returns only once it has closed; the note and the
    // version information open beside the main window (or are brought forward).
    virtual void showInformation(forms::Information window) = 0;
    // The system ends the game while a box or the story is open: closes every one of them now.
    // Each returns to the step that opened it; what a closed box answers is not used.
    virtual void closeBlockingWindows() = 0;
    // Ends the program at once: no further step, no save, every window gone.
    [[noreturn]] void endProgram(int exitCode) {
        quit(exitCode);
        std::abort(); // an implementation that returned would let the ended procedure go on
    }

  protected:
    // Must not return: ends the process, or throws in a test.
    virtual void quit(int exitCode) = 0;
};

} // namespace duel
