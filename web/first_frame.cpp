// Writes the page's first frame (site/first-frame.js): the main window as the start-up leaves
// it with the starting Data.ini, worked out at build time from the window tables by the core's
// own start-up, so the page shows the game before the module has loaded. The page draws it with
// the drawing calls the module makes, and replaces it with the module's window once that is up.
// Usage: setsuna_first_frame ASSETS_FOLDER OUTPUT (the folder with the starting Data.ini)
#include "duel/session.h"
#include "forms/main_form.h"
#include "web/json_text.h"
#include "web/page_calls.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Texts go out quoted and escaped, numbers bare; array() picks between the two overloads by each
// value's type.
std::string json(std::string_view text) {
    return web::jsonText(text);
}

std::string json(int number) {
    return std::to_string(number);
}

// The fold appends the values left to right. An empty joined marks the first value, which works
// because json() never gives an empty string: a number has a digit and a text at least its two
// quotes. A text a and the number 1 give ["a",1].
template <typename... Values> std::string array(const Values&... values) {
    std::string joined;
    ((joined += (joined.empty() ? "" : ",") + json(values)), ...);
    return "[" + joined + "]";
}

// A single vector argument picks this overload over the template. Its items are finished
// JavaScript already, so they are joined as they stand; quoting them again would turn arrays into
// strings.
std::string array(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += (joined.empty() ? "" : ",\n") + item;
    }
    return "[" + joined + "]";
}

// The start-up's calls, as the module's Form1 hands them to the page.
class Recorder : public duel::FrontEnd {
  public:
    // Finished [control, text] pairs in the order of the calls; a control set twice has two
    // entries, the later one last.
    std::vector<std::string> texts;
    std::vector<std::string> enabled;
    std::string picture;

    // Uses the same slotText as Form1::setText, so the frame and the module put a slot's text in
    // the same control. A slot without a control to show is dropped.
    void setText(duel::Slot slot, const std::string& text) override {
        if (const std::optional<forms::ControlText> shown = web::slotText(slot, text)) {
            texts.push_back(array(shown->control, std::string_view(shown->text)));
        }
    }
    // Keeps only the last picture's file name: a/b.bmp becomes b.bmp, and a path without a slash
    // stays whole, since npos + 1 is 0. It answers shown without opening the file.
    duel::PictureShow showPicture(const std::string& path) override {
        picture = path.substr(path.rfind('/') + 1);
        return duel::PictureShow::shown;
    }
    // Nobody can answer a box during a build, and a made-up answer would steer the start-up, so it
    // throws instead.
    std::int16_t messageBox(const std::string& text, const std::string&,
                            duel::BoxButtons) override {
        throw std::runtime_error("the start-up asked: " + text);
    }
    void setEnabled(duel::Button button, bool on) override {
        enabled.push_back(array(forms::gameButtonControl(button).name, on ? 1 : 0));
    }
    void focusOn(duel::Button) override {}
    void showStatistics(const std::vector<forms::ControlText>&) override {}
    void showInformation(forms::Information) override {}
    void closeBlockingWindows() override {}

  protected:
    // Form1::quit does not return to its caller either; the throw keeps that.
    void quit(int) override { throw std::runtime_error("the start-up ended the game"); }
};

// Runs the start-up into the recorder first, then writes the tables and the recorded calls as one
// JavaScript call. The recorder is declared before the session, so it outlives it.
std::string frame(const std::string& assets) {
    Recorder recorder;
    duel::Session session(recorder);
    session.load(assets + "/");

    const web::WindowCall window = web::windowCall(forms::form1);
    std::vector<std::string> menu;
    for (const web::MenuCall& entry : web::menuCalls()) {
        menu.push_back(
            array(entry.parent, entry.name, entry.caption, entry.submenu ? 1 : 0, entry.command));
    }
    std::vector<std::string> controls;
    std::string_view pictureArea;
    // Hidden controls are left out, as in Form1::build.
    for (const forms::Control& control : forms::form1Controls) {
        if (control.hidden) {
            continue;
        }
        if (control.content == forms::Content::builtInPicture) {
            pictureArea = control.name;
        }
        const web::ControlCall c = web::controlCall(control);
        // The values have no names in the output, so their order is the contract with the page: it
        // is that of js_add_control's parameters after the window. The window and menu arrays
        // follow js_open_window and js_add_menu_entry in the same way.
        controls.push_back(array(std::string_view(c.name), c.kind, c.left, c.top, c.width, c.height,
                                 std::string_view(c.text), c.fontPixels, c.lineBoxPixels,
                                 c.bold ? 1 : 0, c.align, std::string_view(c.colour),
                                 c.sunken ? 1 : 0, c.takesClicks ? 1 : 0));
    }
    return "// Written by the build (web/first_frame.cpp) from the window tables.\n"
           "setsunaPage.drawFirstFrame({\nwindow: " +
           array(std::string_view(window.name), std::string_view(window.caption), window.width,
                 window.height, std::string_view(window.traits), window.left, window.top,
                 std::string_view(window.okButton)) +
           ",\nmenu: " + array(menu) + ",\ncontrols: " + array(controls) +
           ",\ntexts: " + array(recorder.texts) + ",\nenabled: " + array(recorder.enabled) +
           ",\npicture: {control: " + json(pictureArea) +
           ", file: " + json(std::string_view(recorder.picture)) + "}\n});\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: setsuna_first_frame ASSETS_FOLDER OUTPUT\n");
        return 2;
    }
    try {
        // The text is complete before the output is opened, so a failed start-up leaves an earlier
        // output file as it was.
        const std::string text = frame(argv[1]);
        // Binary keeps the line ends as written on every platform.
        std::ofstream out(argv[2], std::ios::binary);
        out << text;
        // A failed open or write leaves the stream in its failed state, so this one test after the
        // flush catches those too.
        if (!out.flush()) {
            std::fprintf(stderr, "setsuna_first_frame: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "setsuna_first_frame: %s\n", error.what());
        return 1;
    }
    return 0;
}
