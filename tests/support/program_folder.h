#pragma once

#include "tests/support/temp_folder.h"

namespace testing_support {

// A fresh program folder: the game's six pictures from the build and the starting Data.ini from
// the sources, so no test or benchmark run touches a player's statistics. folder() is the path
// the game is given. Throws when a file cannot be copied.
class ProgramFolder : public TempFolder {
  public:
    ProgramFolder();
};

} // namespace testing_support
