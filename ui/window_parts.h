#pragma once

#include <QIcon>

namespace ui {

// The program's icon from the artwork resource; null when the resource is not linked in, so a
// window without it still opens (just without the icon).
QIcon programIcon();

} // namespace ui
