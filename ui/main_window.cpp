/*
 * Builds the game's main window and carries calls both ways between Qt and the duel rules. Clocks,
 * buttons and menu call the rules with game_; the rules answer through the FrontEnd overrides,
 * which write labels, show pictures and switch buttons and clocks. The labels also store their
 * texts: text() reads back what setText() wrote. The controls must exist before any rule runs, so
 * the constructor builds them and load() does the start-up afterwards.
 */
#include "ui/main_window.h"

#include "duel/press.h"
#include "duel/round.h"
#include "duel/startup.h"
#include "stats/store.h"
#include "ui/game_button.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/picture.h"
#include "ui/window_parts.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace ui {

namespace {

using duel::Slot;

constexpr QSize clientArea{257, 274}; // 3855 x 4110 twips

// A label without a slot is a fixed caption that the rules cannot reach.
struct LabelPlace {
    const char* name;
    std::optional<Slot> slot;
    QRect box;
    const char* text;
    double points; // 0: the default font
    bool centred;
};

// Boxes are in twips: lblMode's 240, 0, 1335, 255 becomes 16, 0, 89, 17 pixels. The order counts,
// because some boxes overlap by a pixel and a later label lies on top: lblMode ends at 105 and
// lblMiss begins at 104. The boxes 375 twips wide are 25 pixels, too narrow for two 12-point
// characters side by side, so their captions run downwards.
const LabelPlace labelPlaces[] = {
    {"lblMode", Slot::lblMode, twips(240, 0, 1335, 255), "もおど:", 0, false},
    {"lblMiss", Slot::lblMiss, twips(1560, 0, 975, 255), "失敗:", 0, false},
    {"Label1", std::nullopt, twips(2640, 360, 375, 495), "現在", 12, true},
    {"lblIma", Slot::lblIma, twips(2520, 840, 615, 255), "0", 14.25, true},
    {"lblKitta", std::nullopt, twips(2640, 1080, 375, 735), "人斬り", 12, true},
    {"Label2", std::nullopt, twips(3240, 360, 375, 495), "最高", 12, true},
    {"lblMax", Slot::lblMax, twips(3120, 840, 615, 255), "0", 14.25, true},
    {"Label4", std::nullopt, twips(3240, 1080, 375, 735), "人斬り", 12, true},
    {"lblSyougou", Slot::lblSyougou, twips(2760, 2040, 375, 2055), "素浪人", 12, true},
    {"Label3", std::nullopt, twips(3120, 2040, 375, 615), "称号", 12, true},
    {"lblKakegoe", Slot::lblKakegoe, twips(240, 2640, 2295, 495), "", 14.25, true},
};

// Slots that carry the counters' texts for the save; never shown.
struct HiddenSlot {
    Slot slot;
    QString name;
    const char* text;
};

// Ten slots, lblKazu0 to lblKazu9, and two more. They need real labels because setText() and
// text() look every slot up in slots_.
std::vector<HiddenSlot> hiddenSlots() {
    std::vector<HiddenSlot> hidden;
    for (int i = 0; i < 10; ++i) {
        hidden.push_back({duel::kazuSlot(i), QStringLiteral("lblKazu%1").arg(i), "kazu"});
    }
    hidden.push_back({Slot::lblSikirikazu, QStringLiteral("lblSikirikazu"), "Label5"});
    hidden.push_back({Slot::lblAsondakazu, QStringLiteral("lblAsondakazu"), "Label5"});
    return hidden;
}

// For std::string this is an exact match and is chosen over look.h's qt, which would need a
// conversion to string_view. Both read UTF-8.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// While the members are initialised slots_ is empty and the buttons are null, so neither clock may
// tick before buildControls() has run.
Form1::Form1(duel::Counters& ini, duel::RandomSource& random, std::string programFolder,
             SteadyNow now)
    : game_{{}, ini, *this, random}, programFolder_(std::move(programFolder)),
      timer1_(now, [this] { duel::tickTimer1(game_); }),
      timer2_(now, [this] { duel::tickTimer2(game_); }) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("刹那野の夕映え"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(defaultFont());
    buildMenu();
    auto* central = new QWidget(this);
    // The canvas has no layout above it, so it keeps its 257 by 274 pixels whatever size the main
    // window gives the central widget.
    auto* canvas = new QWidget(central);
    canvas->setObjectName("client");
    canvas->setGeometry(QRect(QPoint(0, 0), clientArea));
    buildControls(canvas);
    setCentralWidget(central);
    // The client area must stay whole below the menu: with a menu bar 22 pixels high the window's
    // content is 257 by 296.
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
}

Form1::~Form1() = default;

void Form1::buildControls(QWidget* canvas) {
    for (const LabelPlace& place : labelPlaces) {
        QLabel* label =
            placeLabel(canvas, place.box, QString::fromUtf8(place.text),
                       place.points > 0 ? gothic(place.points) : defaultFont(),
                       (place.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setObjectName(place.name);
        if (place.slot) {
            slots_[*place.slot] = label;
        }
    }
    for (const HiddenSlot& hidden : hiddenSlots()) {
        auto* label = new QLabel(QString::fromUtf8(hidden.text), canvas);
        label->setObjectName(hidden.name);
        label->hide();
        slots_[hidden.slot] = label;
    }

    imgSiai_ = new QLabel(canvas);
    imgSiai_->setObjectName("imgSiai");
    imgSiai_->setAttribute(Qt::WA_TransparentForMouseEvents); // takes no clicks
    imgSiai_->move(px(240), px(360));
    const QPixmap builtIn(QStringLiteral(":/art/builtin.png"));
    imgSiai_->setPixmap(builtIn);
    // Without the built-in picture the label still gets a size, 150 by 150.
    imgSiai_->resize(builtIn.isNull() ? QSize(150, 150) : builtIn.size());

    cmdStart_ = new GameButton(QStringLiteral("勝負！"), canvas);
    cmdStart_->setObjectName("cmdStart");
    cmdStart_->setGeometry(twips(120, 3120, 855, 855));
    cmdKiru_ = new GameButton(QStringLiteral("見切ったぁ！"), canvas);
    cmdKiru_->setObjectName("cmdKiru");
    cmdKiru_->setGeometry(twips(1080, 3120, 1455, 855));
    // The start acts on the click; the strike acts on the way down, because a click's release
    // comes some 100 ms later, about two ticks, which would be added to every reaction.
    connect(cmdStart_, &QPushButton::clicked, this, [this] { duel::startRound(game_); });
    connect(cmdKiru_, &QPushButton::pressed, this, &Form1::cmdKiruPressed);
    setTabOrder(cmdStart_, cmdKiru_);
    cmdStart_->setFocus();
}

// Reading the saved counters is handed to startUp as a callback, so the rules decide when in the
// start-up it happens. The focus is settled last, on the buttons as the start-up leaves them.
void Form1::load() {
    duel::startUp(game_, programFolder_, [this] { stats::load(game_); });
    settleFocus();
}

// Whatever the clocks have to catch up on reaches game_ before the strike is judged; the other way
// round, the strike would be judged on an older state.
void Form1::cmdKiruPressed() {
    timer1_.catchUp();
    timer2_.catchUp();
    duel::press(game_);
}

// at() throws std::out_of_range for a slot that buildControls() gave no label, so a new slot needs
// an entry in one of the two tables.
void Form1::setText(Slot slot, const std::string& text) {
    slots_.at(slot)->setText(qt(text));
}

std::string Form1::text(Slot slot) const {
    return slots_.at(slot)->text().toStdString();
}

duel::PictureShow Form1::showPicture(const std::string& path) {
    QPixmap picture;
    const duel::PictureShow result = readPicture(qt(path), picture);
    // On any other result the old picture stays and the rules learn of it from the return value.
    if (result == duel::PictureShow::shown) {
        imgSiai_->setPixmap(picture);
        imgSiai_->resize(picture.size());
        imgSiai_->repaint(); // the signal must be on screen now, not when the event loop idles
    }
    return result;
}

// The rule that asks waits here for its answer, while the box's own event loop goes on handling
// events.
std::int16_t Form1::messageBox(const std::string& text, const std::string& title,
                               duel::BoxButtons buttons) {
    return showMessageBox(this, qt(text), qt(title), buttons);
}

// Disabling the button that has the focus makes Qt move it elsewhere, so it is settled after each
// change.
void Form1::setEnabled(duel::Button button, bool enabled) {
    (button == duel::Button::cmdStart ? cmdStart_ : cmdKiru_)->setEnabled(enabled);
    settleFocus();
}

// A keyboard player never needs the mouse: the focus follows the one button that can act,
// "勝負！" between rounds and "見切ったぁ！" while a round runs.
void Form1::settleFocus() {
    // With both buttons enabled "勝負！" gets the focus; with neither, it is left alone. So if a
    // round's start disables one button and then enables the other, the first call changes nothing
    // here and the second moves the focus.
    if (cmdKiru_->isEnabled() && !cmdStart_->isEnabled()) {
        cmdKiru_->setFocus();
    } else if (cmdStart_->isEnabled()) {
        cmdStart_->setFocus();
    }
}

void Form1::setClock(duel::Clock which, bool on) {
    clock(which).setOn(on);
}

// _Exit runs no destructors or exit handlers and flushes no C streams, hence the flush before it.
// closeEvent() is not reached this way, so its save does not happen here.
void Form1::quit(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void Form1::closeEvent(QCloseEvent* event) {
    stats::save(game_);
    // A round left running would go on ticking behind a window that is gone while another
    // window keeps the program alive.
    timer1_.setOn(false);
    timer2_.setOn(false);
    event->accept();
}

} // namespace ui
