#pragma once

// Notepad's "Unicode" text is UTF-16LE, its "Unicode big endian" UTF-16BE. The profile reader
// works on 8-bit text, so such a file is turned into UTF-8 for it and back again for the writer.
// The turn keeps every sequence of 16-bit units, a lone surrogate included (it gets a three-byte
// form of its own, as in WTF-8), so the lines a save does not touch come back byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace stats {

// The order of the two bytes of each 16-bit unit.
enum class ByteOrder { littleEndian, bigEndian };

struct UnicodeMark {
    std::string_view bytes;
    ByteOrder order;
};

// Notepad's "Unicode" and "Unicode big endian": the byte-order mark U+FEFF in either order.
inline constexpr UnicodeMark unicodeMarks[] = {
    {"\xFF\xFE", ByteOrder::littleEndian},
    {"\xFE\xFF", ByteOrder::bigEndian},
};

// nullopt for an odd number of bytes: the text is cut in the middle of a unit.
std::optional<std::string> utf8FromUtf16(std::string_view bytes, ByteOrder order);

// The inverse of utf8FromUtf16; a byte that begins no UTF-8 sequence becomes U+FFFD.
std::string utf16FromUtf8(std::string_view text, ByteOrder order);

} // namespace stats
