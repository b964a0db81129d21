#pragma once

#include "duel/front_end.h"

#include <functional>
#include <utility>

namespace duel {

// The window as a session's rules see it: the front end itself, except once the system ends the
// game. From then on every message box is answered with its kind's unchanged answer (a report
// taken as read, a question never confirmed) without being shown, and a box that was open when
// the end came gives that answer too, whatever closed it. So no rule decides this for itself.
class SessionWindow final : public FrontEnd {
  public:
    // atEnd runs first whenever a rule ends the program.
    SessionWindow(FrontEnd& shown, std::function<void()> atEnd)
        : shown_(shown), atEnd_(std::move(atEnd)) {}

    // The system ends the game: the boxes from now on, and those open now, answer unchanged.
    void systemEnds() { ending_ = true; }
    bool ending() const { return ending_; }

    void setText(Slot slot, const std::string& text) override { shown_.setText(slot, text); }
    PictureShow showPicture(const std::string& path) override { return shown_.showPicture(path); }
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            BoxButtons buttons) override;
    void setEnabled(Button button, bool enabled) override { shown_.setEnabled(button, enabled); }
    void focusOn(Button button) override { shown_.focusOn(button); }
    void showStatistics(const std::vector<forms::ControlText>& texts) override {
        shown_.showStatistics(texts);
    }
    void showInformation(forms::Information window) override { shown_.showInformation(window); }
    void closeBlockingWindows() override { shown_.closeBlockingWindows(); }

  protected:
    void quit(int exitCode) override {
        atEnd_();
        shown_.endProgram(exitCode);
    }

  private:
    FrontEnd& shown_;
    std::function<void()> atEnd_;
    bool ending_ = false;
};

} // namespace duel
