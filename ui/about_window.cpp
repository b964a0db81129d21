#include "ui/about_window.h"

#include "ui/look.h"
#include "ui/window_parts.h"

#include <QPushButton>
#include <array>

namespace ui {

namespace {

struct Line {
    const char* name;
    int left, top, width, height; // twips
    const char* text;
    bool black; // drawn in black rather than the default text colour
};

constexpr std::array lines{
    Line{"lblTitle", 1050, 240, 3885, 240, "タイトル：刹那野の夕映え", true},
    Line{"lblVersion", 1050, 480, 3885, 225, "ﾊﾞｰｼﾞｮﾝ：0.6", false},
    Line{"lblDescription", 1080, 720, 3885, 570,
         "ぜひ、１０、２０、…１００人斬りを目指してください。　もちろん自分で目標を立てて、もっと"
         "上を目指してもかまいません。このソフトで集中力がつくかも？",
         true},
    Line{"Label1", 1080, 1320, 3975, 255, "連絡先：setsuna@example.com", false},
    Line{"lblDisclaimer", 120, 1800, 3870, 345, "今回のバージョンいかがでしょうか？", true},
};

// A fixed dialog border with a close box, no minimize or maximize button.
constexpr Qt::WindowFlags frame = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

frmAbout::frmAbout() : QDialog(nullptr, frame) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window does not keep the program running by default; this one is a window of its
    // own that stays open after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setWindowIcon(programIcon());
    setFont(defaultFont());
    setFixedSize(px(5730), px(2205));
    setGeometry(QRect(QPoint(px(2340), px(1935)), size())); // the client area's corner

    placeIconPicture(this, twips(240, 240, 540, 540))->setObjectName(QStringLiteral("picIcon"));
    for (const Line& line : lines) {
        QLabel* label = placeLabel(this, twips(line.left, line.top, line.width, line.height),
                                   QString::fromUtf8(line.text), defaultFont());
        label->setObjectName(QString::fromUtf8(line.name));
        if (line.black)
            setTextColour(label, Qt::black);
    }
    // The grey line over the white one's upper row draws an etched separator.
    placeLine(this, px(120), px(5669), px(1680), 2, Qt::white)
        ->setObjectName(QStringLiteral("Line1(0)"));
    placeLine(this, px(120), px(5684), px(1680), 1, QColor(0x80, 0x80, 0x80))
        ->setObjectName(QStringLiteral("Line1(1)"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips(4245, 1800, 1380, 345));
    ok->setDefault(true); // Enter; Escape rejects the dialog, which closes it the same way
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace ui
