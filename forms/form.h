#pragma once

// The game's windows as data: every control's kind, name, place in twips, text, font,
// alignment, colour and border, and each window's caption, client size and frame. Each front
// end renders these tables; none of them writes a layout of its own.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// Left, top, width and height in twips (1/1440 inch; 15 twips make a pixel at 96 DPI).
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips / twipsPerPixel;
}

// The family every window names; the front ends map it to a face with the same metrics.
inline constexpr std::string_view gothicFamily = "ＭＳ Ｐゴシック";

// The faces every front end draws with where gothicFamily is missing, the first installed one
// chosen, those closest to its metrics first: Windows' own proportional Gothic, the IPA face made
// to the same metrics, the faces a Windows without the Japanese supplemental fonts still has, the
// fixed-width Gothics, then the CJK face of most Linux desktops.
inline constexpr std::string_view gothicFaces[] = {
    "MS PGothic", "IPAPGothic", "MS UI Gothic", "Meiryo UI", "Yu Gothic UI",
    "Meiryo",     "Yu Gothic",  "MS Gothic",    "IPAGothic", "Noto Sans CJK JP",
};

struct Font {
    std::string_view family = gothicFamily;
    double points = 9; // the controls that name no font get the gothic at 9 points
    bool bold = false;
};

inline constexpr Font defaultFont{};
inline constexpr Font points12{gothicFamily, 12};
inline constexpr Font points14{gothicFamily, 14.25};

// The layout's DPI: a twips place and a font's points become logical pixels at 96 dots an inch,
// which a front end scales whole on a screen of another DPI.
constexpr int layoutDpi = 96;

// The font's em in whole pixels at dpi, rounded to the nearest as the desktop rounds a font's
// size: 9 points are 12 pixels at 96 DPI, 12 points 16 and 14.25 points 19.
constexpr int fontPixels(const Font& font, int dpi = layoutDpi) {
    return static_cast<int>(font.points * dpi / 72.0 + 0.5);
}

// A label's line box: one em high, no leading, so that the lines of a label are one em apart and
// one line of text fills one line of the boxes the windows were laid out with.
constexpr int lineBoxPixels(const Font& font, int dpi = layoutDpi) {
    return fontPixels(font, dpi);
}

enum class Kind {
    label,   // fixed box, no border, the window's background, text broken at the box's width
    button,  // a push button
    picture, // a picture area
    // A straight horizontal line in its colour from left to left + width (that end not drawn)
    // at top, height pixels deep.
    line,
};

enum class Align { left, centre, right };

enum class Colour {
    windowText, // the system's text colour
    black,
    red,
    white,
    grey,
};

struct Rgb {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// The colour as red, green and blue; none for the system's text colour.
constexpr std::optional<Rgb> rgbOf(Colour colour) {
    switch (colour) {
    case Colour::black:
        return Rgb{0, 0, 0};
    case Colour::red:
        return Rgb{0xFF, 0, 0};
    case Colour::white:
        return Rgb{0xFF, 0xFF, 0xFF};
    case Colour::grey:
        return Rgb{0x80, 0x80, 0x80};
    case Colour::windowText:
        break;
    }
    return std::nullopt;
}

enum class Border { none, sunken };

// The main window's display slots: the controls whose texts the rules write and read.
enum class Slot {
    none = -1,
    lblKakegoe,
    lblIma,
    lblMax,
    lblSyougou,
    lblMiss,
    lblMode,
    lblKazu0, // lblKazu(0) .. lblKazu(9) follow in order
    lblKazu9 = lblKazu0 + 9,
    lblSikirikazu,
    lblAsondakazu,
};

inline constexpr int slotCount = static_cast<int>(Slot::lblAsondakazu) + 1;

constexpr Slot kazuSlot(int index) {
    return static_cast<Slot>(static_cast<int>(Slot::lblKazu0) + index);
}

// The main window's game buttons: "勝負！" starts a round, "見切ったぁ！" strikes.
enum class GameButton { none = -1, cmdStart, cmdKiru };

// When a button acts: on its click (down and up again over it, or its key let go), or the moment
// it goes down (by a pointer, or by Space or Enter while it has the keyboard, a held key not
// repeating it).
enum class Acts { onClick, onPressDown };

// What a picture control shows before anything else is shown in it.
enum class Content { none, builtInPicture, programIcon };

struct Control {
    std::string_view name;
    Kind kind;
    Twips place = {}; // none for a hidden control
    std::string_view text = {};
    Font font = defaultFont;
    Align align = Align::left;
    // A label one character wide: its text reads top to bottom, one character a line
    // (forms/label_lines.h).
    bool oneCharacterWide = false;
    Colour colour = Colour::windowText;
    Border border = Border::none;
    // Never shown: no front end makes or writes a control for it; the core alone keeps the text
    // of its slot.
    bool hidden = false;
    Slot slot = Slot::none;
    Content content = Content::none;
    bool takesClicks = true; // false for a disabled control that lets clicks through
    GameButton gameButton = GameButton::none; // for a button of the game
    Acts acts = Acts::onClick;                // for a button
};

// The frame around a window's client area.
enum class Frame {
    sizable,     // resizable border
    fixedDialog, // fixed dialog border
};

// How a window opens among the others.
enum class Opens {
    main, // the game's main window, opened by the start-up
    // While it is open no other window of the program takes input, and the step that opened it
    // waits for its close; the round's clock goes on meanwhile.
    blocking,
    // Beside the main window, which it outlives; chosen again while it is open, it comes forward
    // as it is (a minimized one restored), with the keyboard.
    beside,
};

enum class FormId { Form1, Form2, frmKakusi, frmAbout, frmData };

// The windows that show fixed texts: the story, the note on the hidden features and the version
// information.
enum class Information { story, note, version };

// A text that a window is given for one of its controls when it opens.
struct ControlText {
    std::string_view control; // the control's name in its window's table
    std::string text;         // UTF-8
};

// Every window has a close box. The members without a default must be given.
struct Form {
    FormId id;
    std::string_view name;
    std::string_view caption;
    int clientWidth;  // twips
    int clientHeight; // twips
    Frame frame;
    Opens opens = Opens::beside;
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool programIcon = false; // the program's icon as the window icon; else none
    bool inTaskBar = true;    // false for a tool window
    // Opens with its client area's corner at placeLeft, placeTop (twips from the screen's
    // corner); else where the system puts new windows.
    bool placed = false;
    int placeLeft = 0;
    int placeTop = 0;
    // In the order they are made; later ones lie over earlier ones.
    std::span<const Control> controls;
    // The button that closes the window (none for Form1); it answers Enter and Escape wherever
    // the focus is, or else Enter only while it has the focus.
    std::string_view okButton = {};
    bool okAnswersEnterAndEscape = false;
};

} // namespace forms
