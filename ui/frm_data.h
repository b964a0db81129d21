#pragma once

#include "forms/form.h"

#include <QWidget>
#include <vector>

namespace ui {

// The statistics window (forms::frmData), filled once with the texts the core hands over: it is
// never refreshed while it stays open.
class frmData : public QWidget {
    Q_OBJECT

  public:
    explicit frmData(const std::vector<forms::ControlText>& texts);
};

} // namespace ui
