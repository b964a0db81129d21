#pragma once

#include "stats/counters.h"

#include <QWidget>

namespace ui {

// The statistics window (forms::frmData): the counters as they were when it opened, never
// refreshed, and a greeting chosen by how often the game was played.
class frmData : public QWidget {
    Q_OBJECT

  public:
    explicit frmData(const stats::Counters& counters);
};

} // namespace ui
