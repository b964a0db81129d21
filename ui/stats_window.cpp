#include "ui/stats_window.h"

#include "stats/greeting.h"
#include "ui/look.h"
#include "ui/window_parts.h"

#include <QPushButton>
#include <array>
#include <cstdint>

namespace ui {

namespace {

struct Box {
    int left, top, width, height; // twips
};

struct Row {
    const char* captionName;
    const char* caption;
    Box captionBox;
    const char* valueName;
    Box valueBox;
    std::int16_t duel::Counters::*counter; // the value, unless it is a milestone count
    int milestone;                         // else the value is kazu[milestone]
};

// clang-format off
constexpr Row rows[]{
    {"Label1", "今まで遊んだ回数：", {840, 360, 1575, 255},
     "lblAsondakazu", {2520, 360, 975, 255}, &duel::Counters::asondakazu, -1},
    {"Label5", "今回最高スコア：", {840, 720, 1575, 255},
     "lblMax", {2520, 720, 1335, 255}, &duel::Counters::konkaisaikou, -1},
    {"Label2", "１０人斬りまで行った回数：", {360, 1080, 2055, 255},
     "lblKazu(0)", {2520, 1080, 1455, 255}, nullptr, 0},
    {"Label3", "２０人斬りまで行った回数：", {240, 1440, 2175, 255},
     "lblKazu(1)", {2520, 1440, 1455, 255}, nullptr, 1},
    {"Label6", "３０人斬りまで行った回数：", {240, 1800, 2175, 255},
     "lblKazu(2)", {2520, 1800, 1455, 255}, nullptr, 2},
    {"Label7", "４０人斬りまで行った回数：", {240, 2160, 2175, 255},
     "lblKazu(3)", {2520, 2160, 1455, 255}, nullptr, 3},
    {"Label8", "５０人斬りまで行った回数：", {240, 2520, 2175, 255},
     "lblKazu(4)", {2520, 2520, 1455, 255}, nullptr, 4},
    {"Label9", "６０人斬りまで行った回数：", {240, 2880, 2175, 255},
     "lblKazu(5)", {2520, 2880, 1455, 255}, nullptr, 5},
    {"Label10", "７０人斬りまで行った回数：", {240, 3240, 2175, 255},
     "lblKazu(6)", {2520, 3240, 1455, 255}, nullptr, 6},
    {"Label11", "８０人斬りまで行った回数：", {240, 3600, 2175, 255},
     "lblKazu(7)", {2520, 3600, 1455, 255}, nullptr, 7},
    {"Label12", "９０人斬りまで行った回数：", {240, 3960, 2175, 255},
     "lblKazu(8)", {2520, 3960, 1455, 255}, nullptr, 8},
    {"Label13", "１００人斬りまで行った回数：", {240, 4320, 2175, 255},
     "lblKazu(9)", {2520, 4320, 1455, 255}, nullptr, 9},
    {"Label4", "仕切りなおしの回数：", {360, 4680, 2055, 255},
     "lblSikirikazu", {2520, 4680, 1815, 255}, &duel::Counters::sikirikazu, -1},
};
// clang-format on

std::int16_t valueOf(const Row& row, const duel::Counters& counters) {
    return row.counter ? counters.*row.counter
                       : counters.kazu[static_cast<std::size_t>(row.milestone)];
}

QRect pixels(Box box) {
    return twips(box.left, box.top, box.width, box.height);
}

// A resizable frame with minimize, maximize and close buttons.
constexpr Qt::WindowFlags frame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                  Qt::WindowCloseButtonHint;

} // namespace

frmData::frmData(const duel::Counters& counters) : QWidget(nullptr, frame) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("いろいろデータ"));
    setFont(defaultFont());
    resize(px(4620), px(5685));

    for (const Row& row : rows) {
        placeLabel(this, pixels(row.captionBox), QString::fromUtf8(row.caption), defaultFont(),
                   Qt::AlignRight | Qt::AlignTop)
            ->setObjectName(QString::fromUtf8(row.captionName));
        placeLabel(this, pixels(row.valueBox), QString::number(valueOf(row, counters)),
                   defaultFont())
            ->setObjectName(QString::fromUtf8(row.valueName));
    }

    placeIconPicture(this, twips(240, 360, 540, 540))->setObjectName(QStringLiteral("picIcon"));
    placeLine(this, px(0), px(4560), px(5040), 1, palette().color(QPalette::WindowText))
        ->setObjectName(QStringLiteral("Line1"));

    QLabel* hitokoto =
        placeLabel(this, twips(120, 5280, 3375, 255),
                   QString::fromStdString(stats::greeting(counters.asondakazu)), defaultFont());
    hitokoto->setObjectName(QStringLiteral("lblHitokoto"));
    setTextColour(hitokoto, Qt::red);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twips(3600, 5160, 855, 375));
    ok->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace ui
