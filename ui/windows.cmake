# The secondary windows (story, hidden-features note, version information, statistics) and the
# renderer that builds every window from its table in forms/.
set(SETSUNA_WINDOW_SOURCES
    form_view.cpp
    story_window.cpp
    note_window.cpp
    about_window.cpp
    stats_window.cpp
    window_parts.cpp
)
