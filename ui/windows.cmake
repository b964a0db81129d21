# The secondary windows: story, hidden-features note, version information, statistics.
set(SETSUNA_WINDOW_SOURCES
    story_window.cpp
    note_window.cpp
    about_window.cpp
    stats_window.cpp
    window_parts.cpp
)
