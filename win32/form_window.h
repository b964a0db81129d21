#pragma once

#include "forms/form.h"
#include "win32/fonts.h"
#include "win32/program_icon.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace win32 {

// A window made from its table: frame, caption, icon and controls, laid out in twips for the
// DPI of the monitor it is on, and laid out anew when it moves to another. Labels are STATIC
// controls filled with the window's background; pictures and lines are drawn by the window.
// What the table leaves to code (the texts set when it loads, the picture shown, what its
// buttons do) comes from the subclasses.
class FormWindow {
  public:
    virtual ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return hwnd_; }

    // Shows the window, which takes the keyboard.
    void open();
    // Brings the open window forward as it is (restored if minimized) and gives it the keyboard.
    void bringForward();

    // True for the top-level windows made by this class: the program's own windows.
    static bool isFormWindow(HWND window);

  protected:
    explicit FormWindow(const forms::Form& form) : form_(form) {}

    // Makes the window, hidden, with its controls. className names the window class (registered
    // here on first use); menu is the menu bar, if any.
    void create(const std::wstring& className, HMENU menu = nullptr);

    // The window of a control by its name; null for one drawn by the window or not there.
    HWND control(std::string_view name) const;
    // Sets the text of a control by its name; a label's in the lines its table gives it.
    void setControlText(std::string_view name, const std::string& text);
    // The control to give the keyboard to whenever the window has it.
    void focus(HWND control);
    // Redraws the pictures at once, not when the message loop is next idle.
    void repaintPictures();

    // The picture a picture control shows, drawn from its top-left corner; null for none.
    virtual HBITMAP pictureOf(const forms::Control&) const { return nullptr; }
    // A click on a button (on its release); the OK button closes the window.
    virtual void clicked(const forms::Control& button);
    // The window is asked to close (close box, Alt+F4, system menu, OK); it closes.
    virtual void closeRequested();
    // Every other message; the default handling unless a subclass takes it.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The window is gone; the object may be deleted from here.
    virtual void destroyed() {}

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void useDpi(UINT dpi);
    void layOut();
    void fitToDpi(UINT dpi);
    void moveToDpi(UINT dpi, const RECT& suggested);
    void paint();
    LRESULT colourLabel(HDC dc, HWND label);
    void controlCommand(WORD code, HWND from);
    const forms::Control* controlOf(HWND window) const;
    void setIcons();

    const forms::Form& form_;
    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    std::unique_ptr<Fonts> fonts_;
    std::vector<HWND> controls_; // one per control of the table; null for those drawn here
    HWND focusTarget_ = nullptr;
    Icon bigIcon_;
    Icon smallIcon_;
    Icon pictureIcon_;
};

} // namespace win32
