#pragma once

#include "duel/counters.h"

#include <QWidget>

namespace ui {

// The statistics window: the counters as they were when it opened, never refreshed, and a
// greeting chosen by how often the game was played.
class frmData : public QWidget {
    Q_OBJECT

  public:
    explicit frmData(const duel::Counters& counters);
};

} // namespace ui
