#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace duel {

// Everything the rules may do to the window. The Qt main window is one implementation, the
// tests' recording fake another; the rules never know which one runs them.

enum class Slot {
    lblKakegoe,
    lblIma,
    lblMax,
    lblSyougou,
    lblMiss,
    lblMode,
    lblKazu0, // lblKazu(0) .. lblKazu(9) follow in order
    lblKazu9 = lblKazu0 + 9,
    lblSikirikazu,
    lblAsondakazu,
};

constexpr Slot kazuSlot(int index) {
    return static_cast<Slot>(static_cast<int>(Slot::lblKazu0) + index);
}

enum class Button { cmdStart, cmdKiru };
enum class Clock { Timer1, Timer2 };
enum class BoxButtons { ok, okCancel, yesNo };

// Message box answers as the game stores them in ret.
namespace answer {
constexpr std::int16_t ok = 1;
constexpr std::int16_t cancel = 2;
constexpr std::int16_t yes = 6;
constexpr std::int16_t no = 7;
} // namespace answer

enum class PictureShow { shown, missing, unreadable };

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    virtual void setText(Slot slot, const std::string& text) = 0;
    virtual std::string text(Slot slot) const = 0;
    // Reads the bitmap at path and shows it in the picture area; a missing file is told apart
    // from every other failure.
    virtual PictureShow showPicture(const std::string& path) = 0;
    // Modal: returns only when the player has answered.
    virtual std::int16_t messageBox(const std::string& text, const std::string& title,
                                    BoxButtons buttons) = 0;
    virtual void setEnabled(Button button, bool enabled) = 0;
    virtual void setClock(Clock clock, bool on) = 0;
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
