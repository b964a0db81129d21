#pragma once

// Notepad's "Unicode" text is UTF-16LE. The profile reader works on 8-bit text, so such a file is
// turned into UTF-8 for it and back again for the writer. The turn keeps every sequence of
// 16-bit units, a lone surrogate included (it gets a three-byte form of its own, as in WTF-8), so
// the lines a save does not touch come back byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace stats {

// nullopt for an odd number of bytes: the text is cut in the middle of a unit.
std::optional<std::string> utf8FromUtf16Le(std::string_view bytes);

// The inverse of utf8FromUtf16Le; a byte that begins no UTF-8 sequence becomes U+FFFD.
std::string utf16LeFromUtf8(std::string_view text);

} // namespace stats
