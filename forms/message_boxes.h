#pragma once

// The message box kinds as data: each kind's buttons in their order, the button that has the
// keyboard when the box opens, what Escape and the close box answer, and the answer that
// changes nothing. Every front end shows its boxes from this table.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

enum class BoxButtons { ok, okCancel, yesNo };

// Message box answers as the game stores them in ret.
namespace answer {
constexpr std::int16_t ok = 1;
constexpr std::int16_t cancel = 2;
constexpr std::int16_t yes = 6;
constexpr std::int16_t no = 7;
} // namespace answer

// Every front end captions the buttons itself, from this table, whatever the system's language:
// a text that names a button names it as the player sees it.
struct BoxButton {
    std::string_view caption; // with its mnemonic
    std::int16_t answer;

    // The caption as a text names the button: "いいえ(&N)" is 「いいえ」.
    constexpr std::string_view name() const { return caption.substr(0, caption.find("(&")); }
};

inline constexpr BoxButton okButton{"OK", answer::ok};
inline constexpr BoxButton cancelButton{"キャンセル", answer::cancel};
inline constexpr BoxButton yesButton{"はい(&Y)", answer::yes};
inline constexpr BoxButton noButton{"いいえ(&N)", answer::no};

struct BoxKind {
    BoxButtons buttons;
    std::array<BoxButton, 2> row;
    std::size_t count; // the first count buttons of row are shown
    std::int16_t defaultAnswer;
    // Escape and the close box; none where the box has no such answer (a Yes/No box must be
    // answered Yes or No, as on Windows, whose close box is then disabled).
    std::optional<std::int16_t> escapeAnswer;
    // Given when the system ends the game while the box is up: a report is taken as read, a
    // question is never confirmed.
    std::int16_t unchangedAnswer;

    std::span<const BoxButton> shown() const { return {row.data(), count}; }
    bool hasButton(std::int16_t answer) const {
        for (const BoxButton& button : shown()) {
            if (button.answer == answer) {
                return true;
            }
        }
        return false;
    }
};

inline constexpr BoxKind boxKinds[] = {
    {BoxButtons::ok, {okButton, okButton}, 1, answer::ok, answer::ok, answer::ok},
    {BoxButtons::okCancel, {okButton, cancelButton}, 2, answer::ok, answer::cancel, answer::cancel},
    {BoxButtons::yesNo, {yesButton, noButton}, 2, answer::yes, std::nullopt, answer::no},
};

constexpr const BoxKind& boxKind(BoxButtons buttons) {
    for (const BoxKind& kind : boxKinds) {
        if (kind.buttons == buttons) {
            return kind;
        }
    }
    return boxKinds[0];
}

} // namespace forms
