#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>
#include <windows.h>

namespace play {

// A picture's pixels as 0x00RRGGBB, row by row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    bool operator==(const Pixels&) const = default;
};

// A bitmap file's pixels; empty when it cannot be read.
Pixels pixelsOfFile(const std::filesystem::path& file);
// What the screen shows in that rectangle.
Pixels pixelsOnScreen(RECT place);
// Saves the whole screen as a bitmap file, for a person to look at.
void saveScreen(const std::filesystem::path& file);

} // namespace play
