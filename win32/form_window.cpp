/*
 * Builds a top-level window from a form table and runs its messages. create makes the window, its
 * child controls and its icons, then fits them to the monitor's DPI; open shows it later.
 * windowProc ties window and object together through GWLP_USERDATA and hands messages to dispatch,
 * which deals with painting, focus, clicks, closing and DPI changes and leaves the rest to the
 * virtual handle. controls_ runs parallel to form_.controls, so an index found in one serves the
 * other.
 */
#include "win32/form_window.h"

#include "forms/label_lines.h"
#include "win32/bring_forward.h"
#include "win32/buttons.h"
#include "win32/dpi.h"
#include "win32/drawn_controls.h"
#include "win32/form_styles.h"
#include "win32/text.h"

#include <optional>
#include <utility>

namespace win32 {

namespace {

// Above IDOK (1) and IDCANCEL (2), which the dialog manager sends, and below the menu's item ids,
// which start past 1000.
constexpr int firstControlId = 100;
constexpr int iconSide = 32;

// The client area in pixels at dpi, at its place on the screen for a placed window.
RECT clientRectAt(const forms::Form& form, UINT dpi) {
    const forms::Twips place{form.placed ? form.placeLeft : 0, form.placed ? form.placeTop : 0,
                             form.clientWidth, form.clientHeight};
    return pixelsAt(place, dpi);
}

int width(const RECT& rect) {
    return rect.right - rect.left;
}

int height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// The focus rectangle always shows, whether the window was last used with the keyboard or the
// mouse: a change of the keyboard cues that would hide it keeps it, and one that does nothing
// else is dropped.
std::optional<WPARAM> keepingFocusShown(WPARAM change) {
    const WORD action = LOWORD(change);
    WORD flags = HIWORD(change);
    // UIS_CLEAR passes unchanged, since it can only bring cues back. Hiding focus and accelerators
    // together (1 | 2 = 3) goes on as 2; hiding the focus alone leaves 0 and is dropped.
    if (action == UIS_SET || action == UIS_INITIALIZE) {
        flags &= ~UISF_HIDEFOCUS;
        if (flags == 0) {
            return std::nullopt;
        }
    }
    return MAKEWPARAM(action, flags);
}

void registerClass(const std::wstring& className, WNDPROC windowProc) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Windows of one class name share the registration, so a second one finds it here and
    // registers nothing; what differs between them hangs on GWLP_USERDATA.
    if (GetClassInfoExW(program, className.c_str(), &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = program;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush only with 1 added. colourLabel uses the same colour,
    // so labels blend into the window.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);
}

// A label's window text: its lines one below the other, each of which the control breaks
// further at its width.
std::wstring labelText(const forms::Control& label, std::string_view text) {
    return wide(forms::joinedLabelLines(label, text, "\r\n"));
}

BOOL CALLBACK findOtherFormWindow(HWND window, LPARAM search) {
    auto& [leaving, found] = *reinterpret_cast<std::pair<HWND, bool>*>(search);
    found = window != leaving && FormWindow::isFormWindow(window);
    // FALSE ends the enumeration at the first match, so no later window can overwrite found.
    return !found;
}

// Whether a window of the program other than `leaving` is still there.
bool otherFormWindowOpen(HWND leaving) {
    std::pair<HWND, bool> search{leaving, false};
    EnumThreadWindows(GetCurrentThreadId(), findOtherFormWindow, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

} // namespace

FormWindow::~FormWindow() {
    // Null once WM_NCDESTROY has been through. Otherwise the link is cut first: the subclass part
    // is already gone, and the messages DestroyWindow sends must reach DefWindowProcW, not this
    // object. destroyed() and the quit check are therefore skipped on this path.
    if (hwnd_ != nullptr) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool FormWindow::isFormWindow(HWND window) {
    return GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(windowProc);
}

void FormWindow::create(const std::wstring& className, HMENU menu) {
    registerClass(className, windowProc);
    const DWORD style = windowStyle(form_);
    const DWORD exStyle = windowExStyle(form_);
    // No window exists yet to ask for its monitor, so the system DPI gives a first size that
    // fitToDpi corrects below.
    const UINT dpi = systemDpi();
    const RECT outer = windowRectAround(clientRectAt(form_, dpi), style, exStyle, menu, dpi);
    const int left = form_.placed ? outer.left : CW_USEDEFAULT;
    const int top = form_.placed ? outer.top : CW_USEDEFAULT;
    // The object travels as the creation parameter; windowProc stores it and sets hwnd_ during
    // this call, so the lines below can use hwnd_. Without WS_VISIBLE the window stays hidden
    // until open.
    CreateWindowExW(exStyle, className.c_str(), wide(form_.caption).c_str(), style, left, top,
                    width(outer), height(outer), nullptr, menu, GetModuleHandleW(nullptr), this);
    createControls();
    setIcons();
    fitToDpi(dpiOf(hwnd_));
    // The focus rectangle shows from the start, not only once a key has been pressed.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void FormWindow::createControls() {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    int id = firstControlId;
    for (const forms::Control& control : form_.controls) {
        // Stays null for pictures, lines and hidden labels, but is still pushed below, which keeps
        // controls_ in step with the table.
        HWND window = nullptr;
        const auto menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++));
        if (control.kind == forms::Kind::label && !control.hidden) {
            window = CreateWindowExW(0, L"STATIC", labelText(control, control.text).c_str(),
                                     WS_CHILD | WS_VISIBLE | labelStyle(control.align), 0, 0, 0, 0,
                                     hwnd_, menuId, program, nullptr);
        } else if (control.kind == forms::Kind::button) {
            // Only this button takes IDOK as its id, the one the dialog manager uses for Enter;
            // the others keep their running number.
            const bool answersKeys =
                form_.okAnswersEnterAndEscape && control.name == form_.okButton;
            window = CreateWindowExW(
                0, L"BUTTON", wide(control.text).c_str(),
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE |
                    (answersKeys ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                0, 0, 0, 0, hwnd_,
                answersKeys ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)) : menuId, program,
                nullptr);
            answerEnterAsSpace(window);
            // The first button in the table has the keyboard until focus or a deactivation names
            // another control.
            if (focusTarget_ == nullptr) {
                focusTarget_ = window;
            }
        }
        controls_.push_back(window);
    }
}

void FormWindow::setIcons() {
    if (!form_.programIcon) {
        return;
    }
    // The window uses these handles without copying them, so the members must own the icons while
    // it lives.
    bigIcon_ = programIcon(GetSystemMetrics(SM_CXICON));
    smallIcon_ = programIcon(GetSystemMetrics(SM_CXSMICON));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

// The controls let go of the old fonts only once they hold the new ones.
void FormWindow::useDpi(UINT dpi) {
    const std::unique_ptr<Fonts> old = std::move(fonts_);
    fonts_ = std::make_unique<Fonts>(dpi);
    dpi_ = dpi;
    layOut();
}

void FormWindow::layOut() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (const HWND window = controls_[i]) {
            const forms::Control& control = form_.controls[i];
            const RECT box = pixelsAt(control.place, dpi_);
            SetWindowPos(window, nullptr, box.left, box.top, width(box), height(box),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->of(control.font)),
                         FALSE);
        }
    }
    pictureIcon_ = programIcon(scaled(iconSide, dpi_));
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Lays the window out for the DPI of its monitor and gives its client area the table's size
// there. A menu bar that wraps onto a second line is taken into account by measuring.
void FormWindow::fitToDpi(UINT dpi) {
    useDpi(dpi);
    const RECT client = clientRectAt(form_, dpi_);
    const RECT outer =
        windowRectAround(client, GetWindowLongW(hwnd_, GWL_STYLE),
                         GetWindowLongW(hwnd_, GWL_EXSTYLE), GetMenu(hwnd_) != nullptr, dpi_);
    const UINT move = form_.placed ? 0 : SWP_NOMOVE;
    SetWindowPos(hwnd_, nullptr, outer.left, outer.top, width(outer), height(outer),
                 move | SWP_NOZORDER | SWP_NOACTIVATE);
    // Example: the table wants a client area 300 high, but a wrapped menu line takes 20 and leaves
    // 280; the outer height then grows by 300 - 280 = 20.
    RECT got;
    GetClientRect(hwnd_, &got);
    if (width(got) != width(client) || height(got) != height(client)) {
        SetWindowPos(hwnd_, nullptr, 0, 0, width(outer) + width(client) - width(got),
                     height(outer) + height(client) - height(got),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Windows suggests the place and size for the new DPI; the controls and fonts follow.
void FormWindow::moveToDpi(UINT dpi, const RECT& suggested) {
    useDpi(dpi);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, width(suggested), height(suggested),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::open() {
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    SetForegroundWindow(hwnd_);
}

void FormWindow::bringForward() {
    win32::bringForward(hwnd_);
}

HWND FormWindow::control(std::string_view name) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (form_.controls[i].name == name) {
            return controls_[i];
        }
    }
    return nullptr;
}

void FormWindow::setControlText(std::string_view name, const std::string& text) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const forms::Control& shown = form_.controls[i];
        if (shown.name == name) {
            // Labels get the same line breaks as at creation; other controls take the text as it
            // is.
            const std::wstring windowText =
                shown.kind == forms::Kind::label ? labelText(shown, text) : wide(text);
            SetWindowTextW(controls_[i], windowText.c_str());
            return;
        }
    }
}

void FormWindow::focus(HWND control) {
    // Remembered even while the window is inactive: WM_SETFOCUS passes the keyboard on once it
    // arrives. Calling SetFocus at once would activate this window over the one in use.
    focusTarget_ = control;
    if (GetActiveWindow() == hwnd_ && GetFocus() != control) {
        SetFocus(control);
    }
}

// The whole client area: a picture that grew or shrank leaves nothing of the old one behind.
void FormWindow::repaintPictures() {
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
}

void FormWindow::clicked(const forms::Control& button) {
    if (button.name == form_.okButton) {
        // Virtual, so a subclass's own closing steps run for the OK button as well.
        closeRequested();
    }
}

void FormWindow::closeRequested() {
    // WM_NCDESTROY is handled inside this call, and destroyed() may delete the object there, so
    // use no member afterwards.
    DestroyWindow(hwnd_);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateWindowExW's last argument arrives here. Messages sent before this one find no object
    // and get the default handling.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        scaleFrameWithDpi(window);
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // Both links are cleared before destroyed(), which may delete the object: the destructor
        // then finds hwnd_ null and does not destroy the window again. After that call only window
        // may be used, not self.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self->destroyed();
        // The program ends when its last window has closed.
        if (!otherFormWindowOpen(window)) {
            PostQuitMessage(0);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->dispatch(message, wParam, lParam);
}

LRESULT FormWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
        return colourLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PAINT:
        paint();
        return 0;
    case WM_COMMAND:
        // A control's notification carries its handle in lParam; menu items and dialog keys carry
        // 0.
        if (lParam != 0) {
            controlCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        }
        // Enter and Escape, from the dialog manager, as IDOK and IDCANCEL from no control.
        if ((LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) &&
            form_.okAnswersEnterAndEscape) {
            closeRequested();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Returning 0 without the default handling, which would destroy the window itself, leaves
        // the decision to closeRequested.
        closeRequested();
        return 0;
    case WM_ACTIVATE:
        // The focused child is noted while it still has the keyboard, so that WM_SETFOCUS can give
        // it back when the window is active again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused != nullptr && IsChild(hwnd_, focused)) {
                focusTarget_ = focused;
            }
        }
        break;
    case WM_SETFOCUS:
        if (focusTarget_ != nullptr) {
            SetFocus(focusTarget_);
        }
        return 0;
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
        if (const auto kept = keepingFocusShown(wParam)) {
            return handle(message, *kept, lParam);
        }
        return 0;
    case WM_DPICHANGED:
        moveToDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return handle(message, wParam, lParam);
}

void FormWindow::controlCommand(WORD code, HWND from) {
    if (code != BN_CLICKED) {
        return;
    }
    if (const forms::Control* button = controlOf(from)) {
        clicked(*button);
    }
}

// The reverse of control. The handle must not be null: null entries stand for controls without a
// window, and the first of them would match.
const forms::Control* FormWindow::controlOf(HWND window) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i] == window) {
            return &form_.controls[i];
        }
    }
    return nullptr;
}

LRESULT FormWindow::colourLabel(HDC dc, HWND label) {
    const forms::Control* control = controlOf(label);
    SetTextColor(dc, colourOf(control ? control->colour : forms::Colour::windowText));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // A system brush, owned by Windows and not to be deleted; it fills the label around its text.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void FormWindow::paint() {
    PAINTSTRUCT paint;
    // BeginPaint marks the area as valid; without it Windows would keep sending WM_PAINT. Child
    // controls paint themselves, so only pictures and lines are drawn, in table order, a later one
    // over an earlier one.
    const HDC dc = BeginPaint(hwnd_, &paint);
    for (const forms::Control& control : form_.controls) {
        if (control.kind == forms::Kind::picture) {
            drawPictureControl(dc, control, dpi_, pictureIcon_.get(), pictureOf(control));
        } else if (control.kind == forms::Kind::line) {
            drawLine(dc, control, dpi_);
        }
    }
    EndPaint(hwnd_, &paint);
}

} // namespace win32
