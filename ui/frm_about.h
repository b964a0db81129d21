#pragma once

#include <QDialog>

namespace ui {

// The version information (forms::frmAbout), opened beside the main window. It has no parent,
// so it outlives the main window, and it is a tool window, so the task bar does not list it.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    frmAbout();
};

} // namespace ui
