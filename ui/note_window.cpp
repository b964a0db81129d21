/*
 * Builds a window of fixed text entirely in its constructor: a table gives the wording and place
 * of three labels, and an OK button below them closes the window. It has no parent, so no other
 * widget deletes it.
 */
#include "ui/note_window.h"

#include "ui/look.h"

#include <QPushButton>
#include <array>

namespace ui {

namespace {

struct Paragraph {
    const char* name;
    int left, top, width, height; // twips
    const char* text;
};

// The button's place is set separately in the constructor. Label3 ends at 1560 + 1095 = 2655,
// above the button's top at 2880, so a taller paragraph here may need the button moved and the
// window enlarged.
constexpr std::array paragraphs{
    Paragraph{"Label1", 600, 120, 3615, 375,
              "称号は、１０，１５，２０人斬った時に変わります。以降、１０人斬るごとに称号が変わり"
              "ます。"},
    Paragraph{"Label2", 600, 600, 3495, 735,
              "今回のバージョンの３０～１００人斬りの称号は、前回募集した称号名付けコンテストに応募"
              "していただいた成績優秀な方につけていただきました。どんな名前かはお楽しみ！"},
    Paragraph{"Label3", 600, 1560, 3615, 1095,
              "あと、実は今回も３０～１００人斬ったときにパスワードを表示するようにしてあります。"
              "次回(があるとしたら)は敵に名前を付けてあげたいな～なんて思っています。そこで、こりず"
              "にまた名前を募集。我こそはって方はパスワードと共にメールをお送り下さい。（勝手ながら"
              "先着順とします）"},
};

// A resizable frame with minimize, maximize and close buttons.
constexpr Qt::WindowFlags frame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                  Qt::WindowCloseButtonHint;

} // namespace

frmKakusi::frmKakusi() : QWidget(nullptr, frame) {
    // Closing deletes the window, so it must be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("隠し要素(？）について"));
    setFont(defaultFont());
    resize(px(4680), px(3345));

    for (const Paragraph& paragraph : paragraphs)
        placeLabel(this, twips(paragraph.left, paragraph.top, paragraph.width, paragraph.height),
                   QString::fromUtf8(paragraph.text), defaultFont())
            ->setObjectName(QString::fromUtf8(paragraph.name));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twips(1800, 2880, 1095, 375));
    ok->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace ui
