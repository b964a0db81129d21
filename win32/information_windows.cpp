#include "win32/information_windows.h"

#include "forms/info_forms.h"
#include "forms/stats_form.h"
#include "win32/form_window.h"
#include "win32/message_loop.h"
#include "win32/modality.h"

#include <functional>
#include <optional>

namespace win32 {

namespace {

constexpr const wchar_t* secondaryClass = L"setsuna-window";

} // namespace

// A window whose OK closes it; gone is told once it has closed.
class SecondaryWindow final : public FormWindow {
  public:
    SecondaryWindow(const forms::Form& form, std::function<void()> gone)
        : FormWindow(form), gone_(std::move(gone)) {
        create(secondaryClass);
    }

    using FormWindow::setControlText;

    // Until this window closes, no other window of the program takes input.
    void blockOthers() { blocked_.emplace(hwnd()); }

  private:
    // The others are given back before this one goes, so that the window behind it, not some
    // other program, comes forward.
    void closeRequested() override {
        blocked_.reset();
        FormWindow::closeRequested();
    }

    void destroyed() override {
        const std::function<void()> gone = std::move(gone_);
        gone(); // may delete this window
    }

    std::function<void()> gone_;
    std::optional<OtherWindowsDisabled> blocked_;
};

InformationWindows::InformationWindows() = default;
InformationWindows::~InformationWindows() = default;

template <class Fill>
void InformationWindows::openOrBringForward(const forms::Form& form, Fill fill) {
    if (const auto open = open_.find(form.id); open != open_.end()) {
        open->second->bringForward();
        return;
    }
    auto window =
        std::make_unique<SecondaryWindow>(form, [this, id = form.id] { open_.erase(id); });
    fill(*window);
    window->open();
    open_[form.id] = std::move(window);
}

void InformationWindows::showStatistics(const std::vector<forms::ControlText>& texts) {
    openOrBringForward(forms::frmData, [&texts](SecondaryWindow& window) {
        for (const forms::ControlText& shown : texts) {
            window.setControlText(shown.control, shown.text);
        }
    });
}

void InformationWindows::show(forms::Information window) {
    if (window == forms::Information::story) {
        return showStory();
    }
    openOrBringForward(forms::informationForm(window), [](SecondaryWindow&) {});
}

void InformationWindows::showStory() {
    bool closed = false;
    SecondaryWindow story(forms::form2, [&closed] { closed = true; });
    story.blockOthers();
    story.open();
    story_ = story.hwnd();
    runMessageLoopUntil(closed);
    story_ = nullptr;
}

void InformationWindows::closeStory() {
    if (story_ != nullptr) {
        PostMessageW(story_, WM_CLOSE, 0, 0);
    }
}

} // namespace win32
