#pragma once

#include "forms/form.h"

namespace forms {

// Form2, the story: a title and two paragraphs. The paragraphs mix the half-width "､" and "｡"
// with the full-width "、" and "。"; the first ends with "｡" and one space.
inline constexpr Control form2Controls[] = {
    {.name = "Label3",
     .kind = Kind::label,
     .place = {1200, 120, 2055, 255},
     .text = "ストーリー(笑)",
     .font = points12,
     .align = Align::centre},
    {.name = "Label1",
     .kind = Kind::label,
     .place = {240, 480, 4095, 1095},
     .text = "安蜜三年､日本は混沌とした戦乱の世にあった｡多くの剛の者が天下を取ろうと現れては消えて"
             "いった｡そんなくすんだ灰色の時代の中､自らの技を極めることのみを追い求め､刹那に命を賭"
             "ける者達がいた。彼らは「真の勝負は刹那の内にあり」という理念のもと、いつとはなしにと"
             "ある平原に集う｡ "},
    {.name = "Label2",
     .kind = Kind::label,
     .place = {240, 1800, 4095, 1215},
     .text = "見切りによる刹那的な勝負が繰り返されるその平原は､いつしか「刹那野」と呼ばれるように"
             "なった。血のような色をした夕日を背に、ある者は消え､ある者はひたすら何かを追い求めた｡"
             "まるで､世の中を凝縮して描き出すかのように…。彼らの求める物は何なのか？刹那の内に何"
             "があるというのか…。そして、今日もまた一人…"},
    {.name = "Command1", .kind = Kind::button, .place = {1800, 3120, 1095, 495}, .text = "OK"},
};

// A resizable frame without minimize and maximize buttons; it blocks the other windows.
inline constexpr Form form2{
    .id = FormId::Form2,
    .name = "Form2",
    .caption = "ストーリー",
    .clientWidth = 4680,
    .clientHeight = 3645,
    .frame = Frame::sizable,
    .opens = Opens::blocking,
    .programIcon = true,
    .controls = form2Controls,
    .okButton = "Command1",
};

// frmKakusi, the note on the hidden features.
inline constexpr Control frmKakusiControls[] = {
    {.name = "Label1",
     .kind = Kind::label,
     .place = {600, 120, 3615, 375},
     .text = "称号は、１０，１５，２０人斬った時に変わります。以降、１０人斬るごとに称号が変わり"
             "ます。"},
    {.name = "Label2",
     .kind = Kind::label,
     .place = {600, 600, 3495, 735},
     .text = "今回のバージョンの３０～１００人斬りの称号は、前回募集した称号名付けコンテストに応募"
             "していただいた成績優秀な方につけていただきました。どんな名前かはお楽しみ！"},
    {.name = "Label3",
     .kind = Kind::label,
     .place = {600, 1560, 3615, 1095},
     .text = "あと、実は今回も３０～１００人斬ったときにパスワードを表示するようにしてあります。"
             "次回(があるとしたら)は敵に名前を付けてあげたいな～なんて思っています。そこで、こりず"
             "にまた名前を募集。我こそはって方はパスワードと共にメールをお送り下さい。（勝手ながら"
             "先着順とします）"},
    {.name = "Command1", .kind = Kind::button, .place = {1800, 2880, 1095, 375}, .text = "OK"},
};

// A resizable frame with minimize and maximize buttons. The caption's opening parenthesis is
// half-width, its closing one full-width.
inline constexpr Form frmKakusi{
    .id = FormId::frmKakusi,
    .name = "frmKakusi",
    .caption = "隠し要素(？）について",
    .clientWidth = 4680,
    .clientHeight = 3345,
    .frame = Frame::sizable,
    .minimizeButton = true,
    .maximizeButton = true,
    .controls = frmKakusiControls,
    .okButton = "Command1",
};

// frmAbout, the version information. The grey line lies over the white one's upper row, so
// that together they draw an etched separator.
inline constexpr Control frmAboutControls[] = {
    {.name = "picIcon",
     .kind = Kind::picture,
     .place = {240, 240, 540, 540},
     .border = Border::sunken,
     .content = Content::programIcon},
    {.name = "lblTitle",
     .kind = Kind::label,
     .place = {1050, 240, 3885, 240},
     .text = "タイトル：刹那野の夕映え",
     .colour = Colour::black},
    {.name = "lblVersion",
     .kind = Kind::label,
     .place = {1050, 480, 3885, 225},
     .text = "ﾊﾞｰｼﾞｮﾝ：0.6"},
    // The space after the first sentence is the ideographic one.
    {.name = "lblDescription",
     .kind = Kind::label,
     .place = {1080, 720, 3885, 570},
     .text = "ぜひ、１０、２０、…１００人斬りを目指してください。\u3000もちろん自分で目標を立てて"
             "、もっと上を目指してもかまいません。このソフトで集中力がつくかも？",
     .colour = Colour::black},
    {.name = "Label1",
     .kind = Kind::label,
     .place = {1080, 1320, 3975, 255},
     .text = "連絡先：setsuna@example.com"},
    {.name = "Line1(0)",
     .kind = Kind::line,
     .place = {120, 1680, 5549, 2},
     .colour = Colour::white},
    {.name = "Line1(1)", .kind = Kind::line, .place = {120, 1680, 5564, 1}, .colour = Colour::grey},
    {.name = "lblDisclaimer",
     .kind = Kind::label,
     .place = {120, 1800, 3870, 345},
     .text = "今回のバージョンいかがでしょうか？",
     .colour = Colour::black},
    {.name = "cmdOK", .kind = Kind::button, .place = {4245, 1800, 1380, 345}, .text = "OK"},
};

// A fixed dialog border without minimize and maximize buttons, left out of the task bar, at a
// fixed place on the screen. The caption is in half-width katakana.
inline constexpr Form frmAbout{
    .id = FormId::frmAbout,
    .name = "frmAbout",
    .caption = "ﾊﾞｰｼﾞｮﾝ情報",
    .clientWidth = 5730,
    .clientHeight = 2205,
    .frame = Frame::fixedDialog,
    .programIcon = true,
    .inTaskBar = false,
    .placed = true,
    .placeLeft = 2340,
    .placeTop = 1935,
    .controls = frmAboutControls,
    .okButton = "cmdOK",
    .okAnswersEnterAndEscape = true,
};

// The window each information window is drawn from.
constexpr const Form& informationForm(Information window) {
    switch (window) {
    case Information::story:
        return form2;
    case Information::note:
        return frmKakusi;
    case Information::version:
        break;
    }
    return frmAbout;
}

} // namespace forms
