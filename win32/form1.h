#pragma once

#include "duel/session.h"
#include "win32/form_window.h"
#include "win32/information_windows.h"
#include "win32/picture.h"
#include "win32/wake_timer.h"

#include <memory>
#include <string>

namespace win32 {

class SingleCopy;

// Form1, the game's main window: it shows the display slots, carries the menu and turns its
// events into the core's calls; each call's answer arms the wake-up or switches it off.
class Form1 final : public FormWindow, public duel::FrontEnd {
  public:
    Form1(SingleCopy& singleCopy, std::string programFolder);
    ~Form1() override;

    // Makes the window, runs the start-up while it is still hidden, then shows it.
    void start();

    void setText(duel::Slot slot, const std::string& text) override;
    duel::PictureShow showPicture(const std::string& path) override;
    std::int16_t messageBox(const std::string& text, const std::string& title,
                            duel::BoxButtons buttons) override;
    void setEnabled(duel::Button button, bool enabled) override;
    void focusOn(duel::Button button) override;
    void showStatistics(const std::vector<forms::ControlText>& texts) override;
    void showInformation(forms::Information window) override;
    void closeBlockingWindows() override;

  protected:
    [[noreturn]] void quit(int exitCode) override;

  private:
    HBITMAP pictureOf(const forms::Control& picture) const override;
    void clicked(const forms::Control& button) override;
    void closeRequested() override;
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void closeGame(duel::CloseBy by);
    // Arms the wake-up at the core's answer, and tells a test's clock when the signal is due.
    void arm(duel::Wake at);
    HWND button(duel::Button button) const;

    duel::Session session_;
    SingleCopy& singleCopy_;
    std::string programFolder_;
    std::unique_ptr<WakeTimer> wake_;
    Bitmap picture_;
    InformationWindows informationWindows_;
};

} // namespace win32
