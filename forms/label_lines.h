#pragma once

// How a label sets its text in lines. Every label breaks a line at the box's width between any
// two Japanese characters, which only a front end can measure; a label one character wide needs
// no measuring: it shows one character a line, top to bottom. Left to the width, two narrow
// glyphs ("７：", "こう") would share a line, and a system's own line breaking keeps runs of
// kana together that then stand side by side, cut off at the box's edges.

#include "forms/form.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

namespace detail {

// The code point of the UTF-8 sequence at the start of `bytes` (its continuation bytes taken
// as they come).
constexpr char32_t codePoint(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra && i < static_cast<int>(bytes.size()); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return value;
}

// Marks drawn on the character before them: combining accents, the combining kana voicing
// marks and the variation selectors that choose a kanji's form.
constexpr bool isMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x3099 && c <= 0x309A) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

constexpr std::size_t codePointEnd(std::string_view text, std::size_t from) {
    ++from;
    while (from < text.size() && isContinuationByte(text[from])) {
        ++from;
    }
    return from;
}

// Where the character that starts at `from` ends: one code point with the marks after it.
constexpr std::size_t characterEnd(std::string_view text, std::size_t from) {
    std::size_t end = codePointEnd(text, from);
    while (end < text.size() && isMark(codePoint(text.substr(end)))) {
        end = codePointEnd(text, end);
    }
    return end;
}

} // namespace detail

// The lines `text` is set in on `label` (views into `text`), each of which the front end then
// breaks at the box's width: one a character for a label one character wide, else the text
// whole. An empty text has no lines.
inline std::vector<std::string_view> labelLines(const Control& label, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (!label.oneCharacterWide) {
        return {text};
    }
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = detail::characterEnd(text, at);
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// The text a label's control is given: its lines one below the other, each set apart from the
// next by the toolkit's line break ("\r\n" for a Windows control, "\n" in the page, U+2028 in
// Qt's layout), none after the last.
inline std::string joinedLabelLines(const Control& label, std::string_view text,
                                    std::string_view lineBreak) {
    std::string joined;
    for (const std::string_view line : labelLines(label, text)) {
        if (!joined.empty()) {
            joined += lineBreak;
        }
        joined += line;
    }
    return joined;
}

} // namespace forms
