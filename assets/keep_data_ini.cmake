# Puts the starting statistics file beside the program only when none is there yet: a rebuild
# must never reset a player's statistics.
# Usage: cmake -DSOURCE=<starting Data.ini> -DTARGET=<Data.ini in the program folder> -P this
if(NOT EXISTS "${TARGET}")
    file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
