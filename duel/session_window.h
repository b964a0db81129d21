#pragma once

#include "duel/front_end.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace duel {

// The window as a session's rules see it: the front end itself, except once the system ends the
// game. From then on every message box is answered with its kind's unchanged answer (a report
// taken as read, a question never confirmed) without being shown, and a box that was open when
// the end came gives that answer too, whatever closed it. Before that, a box answers only with
// one of its buttons or its kind's Escape answer. So no rule decides this for itself. Once the
// window is gone, nothing reaches it any more.
class SessionWindow final : public FrontEnd {
  public:
    // What ends the program once the window is gone: the session catches it.
    struct Ended {
        int exitCode;
    };

    // atEnd runs first whenever a rule ends the program.
    SessionWindow(FrontEnd& shown, std::function<void()> atEnd)
        : shown_(&shown), atEnd_(std::move(atEnd)) {}

    // The system ends the game: the boxes from now on, and those open now, answer unchanged.
    void systemEnds() { ending_ = true; }
    bool ending() const { return ending_; }
    // A step begins: the answers its boxes give and how its pictures show are kept until the next
    // one.
    void stepBegins() {
        answers_.clear();
        pictures_.clear();
    }
    // The window is gone under the step in progress, which is run again without it: its boxes
    // give the answers they gave before, and the rest their unchanged ones; pictures count as
    // shown, and the program's end throws Ended.
    void windowGone();
    // Runs before a box is shown to the player (never while the window stands in for itself).
    void beforeShowingBox(std::function<void()> run) { beforeShowing_ = std::move(run); }
    // Runs rehearse with no window: the step's boxes give the answers they gave, the rest their
    // unchanged ones, and its pictures show as they did. Then the window is back: for what an
    // end now would keep, without the player seeing it.
    void withoutWindow(const std::function<void()>& rehearse);

    void setText(Slot slot, const std::string& text) override { shown_->setText(slot, text); }
    PictureShow showPicture(const std::string& path) override;
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            BoxButtons buttons) override;
    void setEnabled(Button button, bool enabled) override { shown_->setEnabled(button, enabled); }
    void focusOn(Button button) override { shown_->focusOn(button); }
    void showStatistics(const std::vector<forms::ControlText>& texts) override {
        shown_->showStatistics(texts);
    }
    void showInformation(forms::Information window) override { shown_->showInformation(window); }
    void closeBlockingWindows() override { shown_->closeBlockingWindows(); }

  protected:
    void quit(int exitCode) override;

  private:
    // Shows the box until one of its buttons, or its kind's Escape answer, answers it.
    std::int16_t answered(const std::string& text, const std::string& title, BoxButtons buttons);

    // Stands in for the window once it is gone.
    class NoWindow final : public FrontEnd {
      public:
        void setText(Slot, const std::string&) override {}
        PictureShow showPicture(const std::string&) override { return PictureShow::shown; }
        std::int16_t messageBox(const std::string&, const std::string&, BoxButtons) override {
            return 0;
        }
        void setEnabled(Button, bool) override {}
        void focusOn(Button) override {}
        void showStatistics(const std::vector<forms::ControlText>&) override {}
        void showInformation(forms::Information) override {}
        void closeBlockingWindows() override {}

      protected:
        void quit(int exitCode) override { throw Ended{exitCode}; }
    };

    FrontEnd* shown_;
    NoWindow noWindow_;
    std::function<void()> atEnd_;
    std::function<void()> beforeShowing_;
    bool ending_ = false;
    std::vector<std::int16_t> answers_;
    std::size_t replayed_ = 0;             // of answers_, once the window is gone
    std::vector<PictureShow> pictures_;    // as the step's pictures showed
    std::optional<std::size_t> rehearsed_; // of pictures_, while withoutWindow runs
};

} // namespace duel
