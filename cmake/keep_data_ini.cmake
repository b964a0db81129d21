# Puts the starting statistics file at TARGET only when none is there yet: a rebuild or a
# reinstall must never reset a player's statistics. REPORT names the outcome, as an install does.
# Usage: cmake -DSOURCE=<starting Data.ini> -DTARGET=<Data.ini in a game folder> -P this
if(EXISTS "${TARGET}")
    if(REPORT)
        message(STATUS "Kept: ${TARGET}")
    endif()
else()
    file(COPY_FILE "${SOURCE}" "${TARGET}")
    if(REPORT)
        message(STATUS "Installing: ${TARGET}")
    endif()
endif()
