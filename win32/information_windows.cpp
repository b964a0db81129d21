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

template <class Fill> void InformationWindows::open(const forms::Form& form, Fill fill) {
    if (form.opens == forms::Opens::blocking) {
        return showUntilClosed(form, fill);
    }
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

template <class Fill> void InformationWindows::showUntilClosed(const forms::Form& form, Fill fill) {
    bool closed = false;
    SecondaryWindow window(form, [&closed] { closed = true; });
    fill(window);
    window.blockOthers();
    window.open();
    blocking_ = window.hwnd();
    runMessageLoopUntil(closed);
    blocking_ = nullptr;
}

void InformationWindows::showStatistics(const std::vector<forms::ControlText>& texts) {
    open(forms::frmData, [&texts](SecondaryWindow& window) {
        for (const forms::ControlText& shown : texts) {
            window.setControlText(shown.control, shown.text);
        }
    });
}

void InformationWindows::show(forms::Information window) {
    open(forms::informationForm(window), [](SecondaryWindow&) {});
}

void InformationWindows::closeBlocking() {
    if (blocking_ != nullptr) {
        PostMessageW(blocking_, WM_CLOSE, 0, 0);
    }
}

} // namespace win32
