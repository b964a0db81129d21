#include "ui/story_window.h"

#include "ui/look.h"
#include "ui/window_parts.h"

#include <QEventLoop>
#include <QPushButton>

namespace ui {

namespace {

const char* const firstParagraph =
    "安蜜三年､日本は混沌とした戦乱の世にあった｡多くの剛の者が天下を取ろうと現れては消えていった｡"
    "そんなくすんだ灰色の時代の中､自らの技を極めることのみを追い求め､刹那に命を賭ける者達がいた。"
    "彼らは「真の勝負は刹那の内にあり」という理念のもと、いつとはなしにとある平原に集う｡ ";

const char* const secondParagraph =
    "見切りによる刹那的な勝負が繰り返されるその平原は､いつしか「刹那野」と呼ばれるようになった。"
    "血のような色をした夕日を背に、ある者は消え､ある者はひたすら何かを追い求めた｡"
    "まるで､世の中を凝縮して描き出すかのように…。彼らの求める物は何なのか？"
    "刹那の内に何があるというのか…。そして、今日もまた一人…";

// A resizable frame with a close box but neither minimize nor maximize button.
constexpr Qt::WindowFlags frame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, frame) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("ストーリー"));
    setWindowIcon(programIcon());
    setFont(defaultFont());
    resize(px(4680), px(3645));

    placeLabel(this, twips(1200, 120, 2055, 255), QStringLiteral("ストーリー(笑)"), gothic(12),
               Qt::AlignHCenter | Qt::AlignTop)
        ->setObjectName(QStringLiteral("Label3"));
    placeLabel(this, twips(240, 480, 4095, 1095), QString::fromUtf8(firstParagraph), defaultFont())
        ->setObjectName(QStringLiteral("Label1"));
    placeLabel(this, twips(240, 1800, 4095, 1215), QString::fromUtf8(secondParagraph),
               defaultFont())
        ->setObjectName(QStringLiteral("Label2"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twips(1800, 3120, 1095, 495));
    ok->setAutoDefault(true); // Enter clicks it while it has the focus
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void showStory(QWidget* parent) {
    // A plain window rather than a dialog, so that the system places it like any new window.
    QEventLoop untilClosed;
    auto* story = new Form2(parent);
    QObject::connect(story, &QObject::destroyed, &untilClosed, &QEventLoop::quit);
    story->show();
    untilClosed.exec();
}

} // namespace ui
