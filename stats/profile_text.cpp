#include "stats/profile_text.h"

#include "stats/utf16.h"

#include <algorithm>
#include <optional>

namespace stats {

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view newLine = "\r\n";

// One line of the file: its text is [begin, end), its line end [end, next).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;

    bool terminated() const { return end < next; }
};

// Where a lookup landed. Only the first section of the name counts.
struct Match {
    Line header;
    std::vector<std::optional<Line>> keys; // the first line of each key asked for
    std::optional<Line> lastKey;           // the section's last key line of any name
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

// Windows drops only spaces from the names it is given; a TAB stays and then matches nothing.
std::string_view trimSpaces(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

const UnicodeMark* unicodeMark(std::string_view file) {
    for (const UnicodeMark& mark : unicodeMarks)
        if (file.starts_with(mark.bytes))
            return &mark;
    return nullptr;
}

// The text of a Unicode file behind its mark, in UTF-8; nullopt when it is cut in the middle of
// a character.
std::optional<std::string> unicodeText(std::string_view file, const UnicodeMark& mark) {
    return utf8FromUtf16(file.substr(mark.bytes.size()), mark.order);
}

// A UTF-8 byte-order mark is no part of the first line, so a header right after it counts.
std::size_t textStart(std::string_view file) {
    return file.starts_with(utf8Bom) ? utf8Bom.size() : 0;
}

// CRLF, LF and CR each end a line, in any mix.
Line lineAt(std::string_view file, std::size_t begin) {
    std::size_t end = begin;
    while (end < file.size() && file[end] != '\r' && file[end] != '\n')
        ++end;
    std::size_t next = end;
    if (next < file.size())
        next += file.compare(next, newLine.size(), newLine) == 0 ? newLine.size() : 1;
    return {begin, end, next};
}

// Whether the file's last line lacks a line end.
bool endsOpen(std::string_view file) {
    return file.size() > textStart(file) && file.back() != '\r' && file.back() != '\n';
}

// A header's name runs from its '[' to the first ']' or to the end of the line.
std::optional<std::string_view> headerName(std::string_view text) {
    text = trimBlanks(text);
    if (!text.starts_with('['))
        return std::nullopt;
    text.remove_prefix(1);
    return trimBlanks(text.substr(0, text.find(']')));
}

// The key of a "key=value" line; comments and lines without '=' have none.
std::optional<std::string_view> keyName(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.starts_with(';') || trimmed.starts_with('['))
        return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(text.substr(0, equals));
}

std::string_view textOf(std::string_view file, const Line& line) {
    return file.substr(line.begin, line.end - line.begin);
}

// Lines before the first header belong to no section and are never searched. One pass over
// the file finds every key, so that looking many up agrees with looking each up alone.
std::optional<Match> findKeys(std::string_view file, std::string_view section,
                              std::span<const std::string_view> keys) {
    std::optional<Match> match;
    for (std::size_t at = textStart(file); at < file.size();) {
        const Line line = lineAt(file, at);
        at = line.next;
        const std::string_view text = textOf(file, line);
        if (const auto name = headerName(text)) {
            if (match)
                break;
            if (sameName(*name, section))
                match = Match{line, std::vector<std::optional<Line>>(keys.size()), std::nullopt};
        } else if (const auto name = match ? keyName(text) : std::nullopt) {
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (!match->keys[i] && sameName(*name, keys[i]))
                    match->keys[i] = line;
            match->lastKey = line;
        }
    }
    return match;
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The old value starts after the '=' and the blanks behind it; those blanks stay.
std::size_t valueStart(std::string_view file, const Line& line) {
    std::size_t at = file.find('=', line.begin) + 1;
    while (at < line.end && isBlank(file[at]))
        ++at;
    return at;
}

// The bytes [begin, end) of the file replaced by text.
struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

// A key line's new value; an unterminated last line gains a line end.
Edit valueEdit(std::string_view file, const Line& line, std::string_view value) {
    std::string text(value);
    text += line.terminated() ? file.substr(line.end, line.next - line.end) : newLine;
    return {valueStart(file, line), line.next, std::move(text)};
}

// One value to store under each name: storing a name twice leaves the later value in the
// earlier one's line.
struct Store {
    std::string_view key;
    std::string_view value;
};

std::vector<Store> distinctStores(std::span<const ProfileEntry> entries) {
    std::vector<Store> stores;
    for (const ProfileEntry& entry : entries) {
        const std::string_view key = trimSpaces(entry.key);
        const auto same = std::ranges::find_if(
            stores, [&](const Store& store) { return sameName(store.key, key); });
        if (same != stores.end())
            same->value = entry.value;
        else
            stores.push_back({key, entry.value});
    }
    return stores;
}

std::string keyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    line += newLine;
    return line;
}

std::string appendSection(std::string_view file, std::string_view section,
                          std::string_view keyLines) {
    std::string out(file);
    if (endsOpen(file))
        out += newLine;
    out += '[';
    out += section;
    out += ']';
    out += newLine;
    out += keyLines;
    return out;
}

// The value of a key line as a read gives it back.
std::string readValue(std::string_view file, const Line& line) {
    const std::string_view text = textOf(file, line);
    std::string_view value = unquote(trimBlanks(text.substr(text.find('=') + 1)));
    return std::string(value.substr(0, std::min(maxValueLength, value.find('\0'))));
}

} // namespace

std::string findProfileValue(std::string_view file, std::string_view section,
                             std::string_view key) {
    return findProfileValues(file, section, {&key, 1}).front();
}

std::vector<std::string> findProfileValues(std::string_view file, std::string_view section,
                                           std::span<const std::string_view> keys) {
    std::vector<std::string> values(keys.size());
    if (const UnicodeMark* mark = unicodeMark(file)) {
        const std::optional<std::string> text = unicodeText(file, *mark);
        return text ? findProfileValues(*text, section, keys) : values;
    }
    std::vector<std::string_view> names(keys.begin(), keys.end());
    for (std::string_view& name : names)
        name = trimSpaces(name);
    const std::optional<Match> match = findKeys(file, trimSpaces(section), names);
    if (!match)
        return values;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (match->keys[i])
            values[i] = readValue(file, *match->keys[i]);
    return values;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool canRewriteProfile(std::string_view file) {
    return unicodeMark(file) == nullptr || file.size() % 2 == 0;
}

std::string withProfileValue(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value) {
    const ProfileEntry entry{key, std::string(value)};
    return withProfileValues(file, section, {&entry, 1});
}

std::string withProfileValues(std::string_view file, std::string_view section,
                              std::span<const ProfileEntry> entries) {
    if (const UnicodeMark* mark = unicodeMark(file)) {
        const std::optional<std::string> text = unicodeText(file, *mark);
        if (!text)
            return std::string(file);
        return std::string(mark->bytes) +
               utf16FromUtf8(withProfileValues(*text, section, entries), mark->order);
    }
    section = trimSpaces(section);
    const std::vector<Store> stores = distinctStores(entries);
    std::vector<std::string_view> keys;
    for (const Store& store : stores)
        keys.push_back(store.key);
    const std::optional<Match> match = findKeys(file, section, keys);
    std::string newLines;
    for (std::size_t i = 0; i < stores.size(); ++i)
        if (!match || !match->keys[i])
            newLines += keyLine(stores[i].key, stores[i].value);
    if (!match)
        return newLines.empty() ? std::string(file) : appendSection(file, section, newLines);

    // The edits in file order: each found key's value, then the new keys after the section's
    // last key line (or its header).
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < stores.size(); ++i)
        if (const std::optional<Line>& line = match->keys[i])
            edits.push_back(valueEdit(file, *line, stores[i].value));
    if (!newLines.empty()) {
        const Line anchor = match->lastKey.value_or(match->header);
        const bool anchorRewritten =
            std::ranges::any_of(edits, [&](const Edit& edit) { return edit.end == anchor.next; });
        if (!anchor.terminated() && !anchorRewritten)
            newLines.insert(0, newLine);
        edits.push_back({anchor.next, anchor.next, newLines});
    }
    std::ranges::stable_sort(edits, {}, &Edit::begin);
    std::string out;
    out.reserve(file.size() + newLines.size());
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        out += file.substr(copied, edit.begin - copied);
        out += edit.text;
        copied = edit.end;
    }
    out += file.substr(copied);
    return out;
}

} // namespace stats
