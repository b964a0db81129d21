/*
 * Converts text between UTF-16 in either byte order and UTF-8. One way, surrogate pairs are joined
 * into a code point and appendUtf8 writes it; the other way, sequenceAt decodes one sequence at a
 * time and appendUnit writes its units. Both directions let lone surrogates through as three-byte
 * forms, and the round trip depends on that.
 */
#include "stats/utf16.h"

#include <cstdint>

namespace stats {

namespace {

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Six bits go into each trailing byte and the rest into the first: U+3042 becomes E3 81 82.
// Surrogates are not refused, so a lone one takes the three-byte branch.
void appendUtf8(std::string& out, std::uint32_t code) {
    const auto byte = [&](std::uint32_t value) { out += static_cast<char>(value); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

void appendUnit(std::string& out, std::uint32_t unit, ByteOrder order) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    out += order == ByteOrder::littleEndian ? low : high;
    out += order == ByteOrder::littleEndian ? high : low;
}

// The bytes that begin a sequence of more than one byte: its length, the bits the first byte
// carries, and the smallest code point it may hold (a smaller one is an overlong form).
struct Lead {
    std::uint8_t first;
    std::uint8_t last;
    std::size_t length;
    std::uint8_t bits;
    std::uint32_t smallest;
};

// C0, C1 and F5 to FF are left out: they could begin only overlong forms or code points past
// U+10FFFF. The ranges do not overlap, so at most one row fits a byte.
constexpr Lead leads[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

// One UTF-8 sequence at the start of text: its code point and its length; length 0 when the
// bytes form none. Surrogates are let through, since the decoder writes lone ones so.
struct Sequence {
    std::uint32_t code;
    std::size_t length;
};

Sequence sequenceAt(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    if (at(0) < 0x80)
        return {at(0), 1};
    for (const Lead& lead : leads) {
        // A sequence cut off by the end of the text fits no row and ends as length 0; this test
        // also keeps at(i) below within the text.
        if (at(0) < lead.first || at(0) > lead.last || text.size() < lead.length)
            continue;
        std::uint32_t code = at(0) & lead.bits;
        for (std::size_t i = 1; i < lead.length; ++i) {
            if ((at(i) & 0xC0) != 0x80)
                return {0, 0};
            code = code << 6 | (at(i) & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, and F4 90 80 80 to 0x110000, past the last code
        // point; both are refused.
        if (code < lead.smallest || code > 0x10FFFF)
            return {0, 0};
        return {code, lead.length};
    }
    return {0, 0};
}

} // namespace

std::optional<std::string> utf8FromUtf16(std::string_view bytes, ByteOrder order) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // Offset of the low byte within a unit; the high byte is then at 1 - low.
    const std::size_t low = order == ByteOrder::littleEndian ? 0 : 1;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + low])) |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1 - low])) << 8;
    };
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The bounds test comes before
        // the second unitAt, so a high surrogate at the very end is written alone.
        if (isHighSurrogate(unit) && i + 2 < bytes.size() && isLowSurrogate(unitAt(i + 2))) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
            i += 2;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string utf16FromUtf8(std::string_view text, ByteOrder order) {
    std::string out;
    // An upper bound: one to three bytes of UTF-8 yield one unit, and four yield two.
    out.reserve(text.size() * 2);
    while (!text.empty()) {
        Sequence sequence = sequenceAt(text);
        // A bad byte counts as a sequence of length 1, so the loop moves on and decoding resumes
        // at the very next byte.
        if (sequence.length == 0)
            sequence = {0xFFFD, 1};
        if (sequence.code >= 0x10000) {
            appendUnit(out, 0xD800 + ((sequence.code - 0x10000) >> 10), order);
            appendUnit(out, 0xDC00 + ((sequence.code - 0x10000) & 0x3FF), order);
        } else {
            appendUnit(out, sequence.code, order);
        }
        text.remove_prefix(sequence.length);
    }
    return out;
}

} // namespace stats
