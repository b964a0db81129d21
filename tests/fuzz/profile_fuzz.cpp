// Drives the profile reader and writer with arbitrary files, names and values.
//
// The input's last bytes choose the section, key and value, mostly from names the game and a
// hand editor use, and whether the file is saved as Notepad's "Unicode" (UTF-16LE) or "Unicode
// big endian" (UTF-16BE); the bytes
// in front are the file. So a plain .ini file is a useful input.

#include "stats/profile_text.h"
#include "stats/utf16.h"

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;
using stats::ByteOrder;
using stats::canRewriteProfile;
using stats::findProfileValue;
using stats::findProfileValues;
using stats::maxValueLength;
using stats::UnicodeMark;
using stats::unicodeMarks;
using stats::utf16FromUtf8;
using stats::utf8FromUtf16;
using stats::withProfileValue;

constexpr std::string_view names[] = {
    "Data", "DATA",      " data ",     "Data\t", "",       "Other", "saikouti", "SAIKOUTI",
    "Wins", "hyakukazu", "sikirikazu", ";Wins",  "[Data]", "a=b",   "Data]",    "\xEF\xBB\xBF",
};

constexpr std::string_view values[] = {
    "0",        "12",     "-32768", "32767", "",   "  7  ", "\"9\"",  "'x'",
    "5 ; five", "a\r\nb", "\r",     "=",     "\"", "\0z"sv, "[Data]", "\xFF\xFE",
};

std::string pick(FuzzedDataProvider& input, std::span<const std::string_view> table) {
    const auto index = input.ConsumeIntegralInRange<std::size_t>(0, table.size());
    return index < table.size() ? std::string(table[index]) : input.ConsumeRandomLengthString(400);
}

void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

bool blankAtAnEnd(std::string_view text) {
    return !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The names as the reader compares them: spaces at the ends dropped, letters in any case.
bool sameName(std::string_view a, std::string_view b) {
    const auto strip = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        std::string lower(s);
        for (char& c : lower)
            c = lowerAscii(c);
        return lower;
    };
    return strip(a) == strip(b);
}

// A section, key and value that a read gives back unchanged once written.
bool isPlain(std::string_view section, std::string_view key, std::string_view value) {
    const bool plainSection =
        !hasLineBreak(section) && section.find(']') == section.npos && !blankAtAnEnd(section);
    const bool plainKey = !hasLineBreak(key) && key.find('=') == key.npos && !blankAtAnEnd(key) &&
                          !key.starts_with(';') && !key.starts_with('[');
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    const bool plainValue = !hasLineBreak(value) && value.find('\0') == value.npos &&
                            !blankAtAnEnd(value) && !quoted && value.size() <= maxValueLength;
    return plainSection && plainKey && plainValue;
}

// Apart from the one line that holds the value, the old file's bytes are all still there.
bool changesOneLineAtMost(std::string_view before, std::string_view after) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return !hasLineBreak(before.substr(prefix, before.size() - prefix - suffix));
}

// The mark of a whole Unicode file, or none.
const UnicodeMark* unicodeMark(std::string_view file) {
    for (const UnicodeMark& mark : unicodeMarks)
        if (file.starts_with(mark.bytes) && file.size() % 2 == 0)
            return &mark;
    return nullptr;
}

bool isUnicode(std::string_view file) {
    return unicodeMark(file) != nullptr;
}

// A Unicode file is checked as the text it holds: every property of a file holds for that text.
std::string textOf(std::string_view file) {
    const UnicodeMark* mark = unicodeMark(file);
    return mark ? *utf8FromUtf16(file.substr(mark->bytes.size()), mark->order) : std::string(file);
}

// The lines a save leaves alone must come back unit for unit, whatever the units are.
void checkUnicodeTurn(std::string_view file) {
    const UnicodeMark* mark = unicodeMark(file);
    if (!mark)
        return;
    const std::string_view units = file.substr(mark->bytes.size());
    check(utf16FromUtf8(*utf8FromUtf16(units, mark->order), mark->order) == units,
          "UTF-16 text survives the turn");
}

// Only text that is UTF-8 can be stored in a Unicode file and read back as it was; the byte
// order plays no part in that.
bool survivesUnicode(std::string_view text) {
    return utf8FromUtf16(utf16FromUtf8(text, ByteOrder::littleEndian), ByteOrder::littleEndian) ==
           text;
}

// The start-up looks all its keys up in one pass; each must come out as a look-up of it alone.
void checkOnePass(std::string_view file, std::string_view section, std::string_view key,
                  std::string_view otherKey) {
    const std::string_view keys[] = {key, otherKey, key, "sikirikazu"};
    const std::vector<std::string> values = findProfileValues(file, section, keys);
    check(values.size() == std::size(keys), "one pass gives a value for every key");
    for (std::size_t i = 0; i < std::size(keys); ++i)
        check(values[i] == findProfileValue(file, section, keys[i]),
              "one pass reads what each key read alone gives");
}

// The save stores its thirteen values in one pass; the file must come out as storing them one
// after the other does, a name given twice included. Names and values that rewrite the file's
// lines themselves (a line break in a value, say) are no part of what the game stores.
void checkOnePassWrite(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view otherKey, std::string_view value) {
    if (!isPlain(section, key, value) || !isPlain(section, otherKey, "1"))
        return;
    // A name that is no UTF-8 is stored in a Unicode file as another name.
    if (isUnicode(file) &&
        !(survivesUnicode(section) && survivesUnicode(key) && survivesUnicode(otherKey)))
        return;
    const stats::ProfileEntry entries[] = {
        {key, std::string(value)}, {otherKey, "1"}, {"sikirikazu", "2"}, {key, "3"}};
    std::string oneByOne(file);
    for (const stats::ProfileEntry& entry : entries)
        oneByOne = withProfileValue(oneByOne, section, entry.key, entry.value);
    check(stats::withProfileValues(file, section, entries) == oneByOne,
          "one pass writes what storing each value alone gives");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = pick(input, names);
    const std::string key = pick(input, names);
    const std::string value = pick(input, values);
    const std::string otherSection = pick(input, names);
    const std::string otherKey = pick(input, names);
    // One file in eight is turned into a Unicode one, of either byte order: enough to cover it,
    // few enough to keep a bounded run's length.
    const unsigned encoding = input.ConsumeIntegralInRange<unsigned>(0, 15);
    std::string file = input.ConsumeRemainingBytesAsString();
    if (encoding < std::size(unicodeMarks)) {
        const UnicodeMark& mark = unicodeMarks[encoding];
        file = std::string(mark.bytes) + utf16FromUtf8(file, mark.order);
    }
    checkUnicodeTurn(file);

    const std::string read = findProfileValue(file, section, key);
    if (isUnicode(file))
        check(read == findProfileValue(textOf(file), section, key),
              "a Unicode file reads as its text");
    check(read.size() <= maxValueLength, "a read gives at most 254 characters");
    check(read.find('\0') == read.npos, "a read stops at a NUL");
    checkOnePass(file, section, key, otherKey);
    checkOnePassWrite(file, section, key, otherKey, value);

    const std::string written = withProfileValue(file, section, key, value);
    if (!canRewriteProfile(file)) {
        check(written == file, "a file we refuse to change stays as it was");
        return 0;
    }
    check(unicodeMark(written) == unicodeMark(file),
          "a Unicode file stays one of its byte order, and no other becomes one");
    check(changesOneLineAtMost(textOf(file), textOf(written)),
          "bytes outside the rewritten line are kept");
    checkOnePass(written, section, key, otherKey);
    if (!isPlain(section, key, value) ||
        (isUnicode(file) && !(survivesUnicode(section) && survivesUnicode(key) &&
                              survivesUnicode(value) && survivesUnicode(otherKey))))
        return 0;
    check(findProfileValue(written, section, key) == value, "a written value reads back");
    check(withProfileValue(written, section, key, value) == written,
          "writing the same value again changes nothing");
    if (!sameName(otherSection, section) || !sameName(otherKey, key))
        check(findProfileValue(written, otherSection, otherKey) ==
                  findProfileValue(file, otherSection, otherKey),
              "other values stay as they were");
    return 0;
}
