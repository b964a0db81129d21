#pragma once

#include <QWidget>

namespace ui {

// The note on the hidden features (forms::frmKakusi): fixed text, opened beside the main
// window.
class frmKakusi : public QWidget {
    Q_OBJECT

  public:
    frmKakusi();
};

} // namespace ui
