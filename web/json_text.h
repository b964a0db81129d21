#pragma once

// A text as a JavaScript string literal, for the files the build writes from the tables.

#include <string>
#include <string_view>

namespace web {

inline std::string jsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace web
