#pragma once

#include "duel/session.h"
#include "web/page.h"

#include <string>
#include <vector>

namespace web {

// Form1 in the page: it renders the main window's table, keeps the display slots and turns the
// page's events into the core's calls. The page has one call stack: the module runs the loop
// that takes the page's events and sleeps until the next one or the core's wake-up, and every
// modal box or the story runs a loop of the same kind until it is answered, as the desktop's
// modal loops do, so the round's wake-ups go on meanwhile.
class Form1 : public duel::FrontEnd {
  public:
    explicit Form1(std::string programFolder);

    // The start-up, then the page's events until the game ends; never returns.
    [[noreturn]] void play();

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
    void quit(int exitCode) override;

  private:
    enum class Blocked { no, yes }; // whether a modal window keeps the main window's input
    void build();
    void buildMenu();
    // Opens the window as its table says, its controls given these texts.
    void open(const forms::Form& form, const std::vector<forms::ControlText>& texts);
    // The next event, or a wake-up once the core's instant has come, whichever is first.
    page::Event nextEvent();
    void handle(const page::Event& event, Blocked blocked);
    // The wake-up at the core's answer; the signal's instant goes into the tests' trace.
    void arm(duel::Wake wake);
    // A closed box or story gives the keyboard back to the button the core last named.
    void restoreFocus();
    void traceSignal(const std::string& path) const;

    duel::Session session_;
    std::string programFolder_;
    int window_ = 0;
    duel::Wake wake_;
    duel::Button focused_ = duel::Button::cmdStart;
};

} // namespace web
