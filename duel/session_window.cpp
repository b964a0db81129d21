#include "duel/session_window.h"

#include <utility>

namespace duel {

void SessionWindow::windowGone() {
    ending_ = true;
    shown_ = &noWindow_;
    replayed_ = 0;
}

void SessionWindow::withoutWindow(const std::function<void()>& rehearse) {
    FrontEnd* const shown = std::exchange(shown_, &noWindow_);
    replayed_ = 0;
    rehearsed_ = 0;
    rehearse();
    rehearsed_.reset();
    shown_ = shown;
}

PictureShow SessionWindow::showPicture(const std::string& path) {
    if (rehearsed_) {
        return *rehearsed_ < pictures_.size() ? pictures_[(*rehearsed_)++] : PictureShow::shown;
    }
    const PictureShow shown = shown_->showPicture(path);
    pictures_.push_back(shown);
    return shown;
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
    if (beforeShowing_) {
        beforeShowing_();
    }
    const std::int16_t given = answered(text, title, buttons);
    answers_.push_back(given);
    return given;
}

// A system's box may let Escape or its close command end a box by none of its buttons (Wine's
// Yes/No box does). That counts as the kind's Escape answer; a question that has none is asked
// again, so that only Yes or No ever answers it.
std::int16_t SessionWindow::answered(const std::string& text, const std::string& title,
                                     BoxButtons buttons) {
    const forms::BoxKind& kind = forms::boxKind(buttons);
    while (!ending_) {
        const std::int16_t answer = shown_->messageBox(text, title, buttons);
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

void SessionWindow::quit(int exitCode) {
    atEnd_();
    shown_->endProgram(exitCode);
}

} // namespace duel
