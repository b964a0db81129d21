/*
 * Builds the menu bar's one menu, with the mode choices in a submenu. Each entry is an action that
 * runs a small lambda when triggered, and the lambdas work on the form's own game_ or open a
 * further window. The constructor calls this before it sizes the window, since the menu bar's
 * height is part of that size.
 */
#include "progression/modes.h"
#include "stats/store.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/note_window.h"
#include "ui/stats_window.h"
#include "ui/story_window.h"
#include "ui/window_keeper.h"

#include <QMenuBar>

namespace ui {

// One menu, captions with mnemonics, no shortcut keys, check marks or separators.
void Form1::buildMenu() {
    QMenu* mnuInfo = menuBar()->addMenu(QStringLiteral("いろいろめにゅ～(&M)"));
    mnuInfo->setObjectName("mnuInfo");
    QMenu* mnuHenkou = mnuInfo->addMenu(QStringLiteral("モード変更(&H)"));
    mnuHenkou->setObjectName("mnuHenkou");

    // The form is the connection's context object, so a command that captures it cannot run after
    // the form is destroyed.
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
    };
    // The returned command copies mode, because the parameter is gone by the time the entry is
    // chosen.
    const auto modeChange = [this](progression::Mode mode) {
        return [this, mode] { progression::changeMode(game_, mode); };
    };
    entry(mnuHenkou, "mnuEasy", QStringLiteral("イージーモード(&E)"),
          modeChange(progression::Mode::easy));
    entry(mnuHenkou, "mnuHutuu", QStringLiteral("ノーマルモード(&N)"),
          modeChange(progression::Mode::normal));
    entry(mnuHenkou, "mnuHard", QStringLiteral("ハードモード(&H)"),
          modeChange(progression::Mode::hard));
    // The inner lambda only makes the window; openOrRaise gets it together with the QPointer that
    // remembers the window between two choices.
    entry(mnuInfo, "mnuData", QStringLiteral("いろいろデータ(&D)"),
          [this] { openOrRaise(statsWindow_, [this] { return new frmData(game_.ini); }); });
    entry(mnuInfo, "mnuStory", QStringLiteral("ストーリー(&S)"), [this] { showStory(this); });
    entry(mnuInfo, "mnuSyougou", QStringLiteral("隠し要素（？）について(&L)"),
          [this] { openOrRaise(noteWindow_, [] { return new frmKakusi; }); });
    entry(mnuInfo, "mnuVer", QStringLiteral("バージョン情報(&V)"),
          [this] { openOrRaise(aboutWindow_, [] { return new frmAbout; }); });
    entry(mnuInfo, "mnuKesu", QStringLiteral("データ消去"), [this] { stats::erase(game_); });
    entry(mnuInfo, "mnuEnd", QStringLiteral("終了(&Q)"), [this] { endProgram(0); });
}

} // namespace ui
