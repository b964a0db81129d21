#include "duel/session_window.h"

namespace duel {

void SessionWindow::windowGone() {
    ending_ = true;
    shown_ = &noWindow_;
    replayed_ = 0;
}

std::int16_t SessionWindow::messageBox(const std::string& text, const std::string& title,
                                       BoxButtons buttons) {
    const std::int16_t unchanged = forms::boxKind(buttons).unchangedAnswer;
    if (shown_ == &noWindow_) {
        return replayed_ < answers_.size() ? answers_[replayed_++] : unchanged;
    }
    if (ending_) {
        return unchanged;
    }
    const std::int16_t answer = shown_->messageBox(text, title, buttons);
    // The end may have come while the box was open.
    const std::int16_t given = ending_ ? unchanged : answer;
    answers_.push_back(given);
    return given;
}

void SessionWindow::quit(int exitCode) {
    atEnd_();
    shown_->endProgram(exitCode);
}

} // namespace duel
