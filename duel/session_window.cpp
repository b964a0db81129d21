#include "duel/session_window.h"

namespace duel {

// A system's box may let Escape or its close command end a box by none of its buttons (Wine's
// Yes/No box does). That counts as the kind's Escape answer; a question that has none is asked
// again, so that only Yes or No ever answers it.
std::int16_t SessionWindow::messageBox(const std::string& text, const std::string& title,
                                       BoxButtons buttons) {
    const forms::BoxKind& kind = forms::boxKind(buttons);
    while (!ending_) {
        const std::int16_t answer = shown_.messageBox(text, title, buttons);
        // The end may have come while the box was open.
        if (ending_) {
            break;
        }
        if (kind.hasButton(answer)) {
            return answer;
        }
        if (kind.escapeAnswer) {
            return *kind.escapeAnswer;
        }
    }
    return kind.unchangedAnswer;
}

} // namespace duel
