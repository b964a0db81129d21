/*
 * Reads another process's windows through Win32 calls, keeping no state between calls. Top-level
 * windows are gathered by process id and then told apart by class and caption. A control is found
 * by its rectangle: its place in the form table is turned into pixels and compared with the
 * client-area rectangles of the window's children. Texts leave here as UTF-8, so captions compare
 * directly with those in the form tables.
 */
#include "tests/play/win32/game_windows.h"

#include "forms/info_forms.h"
#include "forms/main_form.h"
#include "forms/stats_form.h"

#include <algorithm>
#include <array>

namespace play {

namespace {

constexpr std::array<const forms::Form*, 5> forms{&forms::form1, &forms::form2, &forms::frmKakusi,
                                                  &forms::frmAbout, &forms::frmData};

// Lists nested descendants too, since EnumChildWindows goes down the whole tree. The callback
// captures nothing, so the vector reaches it through the LPARAM.
std::vector<HWND> childrenOf(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

RECT placeIn(HWND window, HWND child) {
    RECT place;
    GetWindowRect(child, &place);
    // The RECT is passed as two points, its corners, and the null source window means screen
    // coordinates. The result is relative to the client area of `window`.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string textOf(HWND window) {
    // The extra character is room for the terminating null; the resize then cuts the string to the
    // count really copied, which is zero for a window without text.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return utf8(text);
}

bool isDialog(HWND window) {
    return classOf(window) == "#32770";
}

} // namespace

std::string utf8(const std::wstring& text) {
    // The first call only measures. With an explicit length no terminator is counted, and an empty
    // text gives size 0 and so an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring wide(const std::string& text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring chars(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), chars.data(), size);
    return chars;
}

std::vector<HWND> windowsOf(DWORD process) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // Hidden windows are dropped here, so the lookups built on this list never return one.
            if (owner == search.process && IsWindowVisible(window)) {
                search.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string captionOf(HWND window) {
    return textOf(window);
}

std::string classOf(HWND window) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    // The array starts zeroed, so a failed GetClassNameW yields an empty name, which matches no
    // class.
    return utf8(name.data());
}

HWND windowCaptioned(DWORD process, const std::string& caption) {
    for (const HWND window : windowsOf(process)) {
        if (!isDialog(window) && captionOf(window) == caption) {
            return window;
        }
    }
    return nullptr;
}

HWND boxOf(DWORD process) {
    for (const HWND window : windowsOf(process)) {
        if (isDialog(window)) {
            return window;
        }
    }
    return nullptr;
}

const forms::Form* formCaptioned(const std::string& caption) {
    if (caption.empty()) {
        return &forms::form1;
    }
    for (const forms::Form* form : forms) {
        if (form->caption == caption) {
            return form;
        }
    }
    return nullptr;
}

HWND controlOf(HWND window, const forms::Form& form, const std::string& name) {
    const auto control = std::find_if(form.controls.begin(), form.controls.end(),
                                      [&](const forms::Control& c) { return c.name == name; });
    if (control == form.controls.end()) {
        return nullptr;
    }
    const forms::Twips& place = control->place;
    // Right and bottom are converted from the sum in twips, not added up from converted parts, so
    // rounding can make them differ from left plus a converted width.
    const RECT wanted{forms::pixels(place.left), forms::pixels(place.top),
                      forms::pixels(place.left + place.width),
                      forms::pixels(place.top + place.height)};
    for (const HWND child : childrenOf(window)) {
        const RECT got = placeIn(window, child);
        // All four edges must agree exactly; one pixel off means no match. Of children sharing a
        // rectangle, the first enumerated wins.
        if (EqualRect(&wanted, &got)) {
            return child;
        }
    }
    return nullptr;
}

std::vector<Label> labelsOf(HWND window) {
    std::vector<Label> labels;
    for (const HWND child : childrenOf(window)) {
        if (classOf(child) == "Static" && IsWindowVisible(child)) {
            labels.push_back({placeIn(window, child), textOf(child)});
        }
    }
    return labels;
}

std::string boxText(HWND box) {
    for (const Label& label : labelsOf(box)) {
        // A message box's icon is a Static control too, without text, so empty labels are passed
        // over.
        if (!label.text.empty()) {
            return label.text;
        }
    }
    return {};
}

std::vector<std::pair<int, HWND>> boxButtons(HWND box) {
    std::vector<std::pair<int, HWND>> buttons;
    for (const HWND child : childrenOf(box)) {
        if (classOf(child) == "Button" && IsWindowVisible(child)) {
            // A message box button's control id is the value the box returns, such as IDYES.
            buttons.emplace_back(GetDlgCtrlID(child), child);
        }
    }
    // Enumeration order need not follow the layout, so the left edges decide.
    std::sort(buttons.begin(), buttons.end(), [box](const auto& a, const auto& b) {
        return placeIn(box, a.second).left < placeIn(box, b.second).left;
    });
    return buttons;
}

} // namespace play
