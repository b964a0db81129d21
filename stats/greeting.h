#pragma once

#include <cstdint>
#include <string>

namespace stats {

// The statistics window's greeting for the number of times the game was played (UTF-8).
std::string greeting(std::int16_t asondakazu);

} // namespace stats
