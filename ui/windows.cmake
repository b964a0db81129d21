# The secondary windows (story, hidden-features note, version information, statistics) and the
# renderer that builds every window from its table in forms/.
set(SETSUNA_WINDOW_SOURCES
    form_view.cpp
    form2.cpp
    frm_kakusi.cpp
    frm_about.cpp
    frm_data.cpp
    window_parts.cpp
)
