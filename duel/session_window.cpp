#include "duel/session_window.h"

namespace duel {

std::int16_t SessionWindow::messageBox(const std::string& text, const std::string& title,
                                       BoxButtons buttons) {
    const std::int16_t unchanged = forms::boxKind(buttons).unchangedAnswer;
    if (ending_) {
        return unchanged;
    }
    const std::int16_t answer = shown_.messageBox(text, title, buttons);
    // The end may have come while the box was open.
    return ending_ ? unchanged : answer;
}

} // namespace duel
