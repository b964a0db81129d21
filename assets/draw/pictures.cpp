#include "assets/draw/pictures.h"

#include "assets/draw/marks.h"
#include "assets/draw/scene.h"
#include "assets/draw/swordsman.h"
#include "duel/picture_files.h"

namespace art {

namespace {

const QColor ink(0x12, 0x07, 0x10);
const QColor glint(0xff, 0xe6, 0xb8);

constexpr double airborne = 24; // how high the leap carries them

struct Stance {
    const Pose* pose;
    double x;
    double lift;
};

QPointF feet(Stance stance) {
    return QPointF(stance.x, groundY - stance.lift);
}

// Under the low sun the duellists cast shadows on the plain; a signal's flash burns them away.
enum class Light { sunset, flash };

// The duellists on a backdrop, the grass in front of them; any mark goes on top of this.
QImage duel(QImage backdrop, Light light, Stance player, Stance enemy) {
    QPainter painter(&backdrop);
    for (const auto& [who, stance] :
         {std::pair{Who::player, player}, std::pair{Who::enemy, enemy}}) {
        if (light == Light::sunset) {
            const double width = stance.pose == &poses::fallen ? 40 : 26;
            drawShadow(painter, stance.x, width, stance.lift > 0 ? 0.6 : 0.7);
        }
        drawSwordsman(painter, who, *stance.pose, feet(stance), ink, glint);
    }
    drawForegroundGrass(painter);
    return backdrop;
}

constexpr Stance playerReady{&poses::ready, playerX, 0};
constexpr Stance enemyReady{&poses::ready, enemyX, 0};
constexpr Stance playerLeap{&poses::leaping, 41, airborne};
constexpr Stance enemyLeap{&poses::leaping, 109, airborne};

// Where the two raised blades cross: the leap is drawn so that they meet above the middle.
QPointF clashPoint() {
    const QLineF player(bladeRoot(Who::player, *playerLeap.pose, feet(playerLeap)),
                        bladeTip(Who::player, *playerLeap.pose, feet(playerLeap)));
    const QLineF enemy(bladeRoot(Who::enemy, *enemyLeap.pose, feet(enemyLeap)),
                       bladeTip(Who::enemy, *enemyLeap.pose, feet(enemyLeap)));
    QPointF crossing;
    player.intersects(enemy, &crossing);
    return crossing;
}

constexpr QPointF signalCentre{side / 2.0, 66};

QImage hajime() {
    return duel(sunsetBackdrop(), Light::sunset, playerReady, enemyReady);
}

QImage syoubu() {
    QImage image = duel(firstSignalFlash(signalCentre), Light::flash, playerReady, enemyReady);
    QPainter painter(&image);
    drawExclamation(painter, signalCentre);
    return image;
}

QImage kati() {
    return duel(sunsetBackdrop(), Light::sunset, {&poses::victor, playerX + 4, 0},
                {&poses::fallen, enemyX - 10, 0});
}

QImage make() {
    return duel(sunsetBackdrop(), Light::sunset, {&poses::fallen, playerX + 10, 0},
                {&poses::victor, enemyX - 4, 0});
}

QImage tobu() {
    QImage image = duel(sunsetBackdrop(), Light::sunset, playerLeap, enemyLeap);
    QPainter painter(&image);
    drawClashSpark(painter, clashPoint());
    return image;
}

QImage kimari() {
    // The slashes go behind the duellists, so that they stay in sight through the flash.
    QImage backdrop = clashSignalFlash(signalCentre);
    {
        QPainter painter(&backdrop);
        drawCrossedSlash(painter, signalCentre);
    }
    QImage image = duel(backdrop, Light::flash, playerLeap, enemyLeap);
    QPainter painter(&image);
    drawClashStar(painter, clashPoint());
    return image;
}

using duel::pictureFile;

constexpr Picture pictures[] = {
    {pictureFile(duel::Picture::hajime), hajime}, {pictureFile(duel::Picture::syoubu), syoubu},
    {pictureFile(duel::Picture::kati), kati},     {pictureFile(duel::Picture::make), make},
    {pictureFile(duel::Picture::tobu), tobu},     {pictureFile(duel::Picture::kimari), kimari}};

} // namespace

std::span<const Picture> duelPictures() {
    return pictures;
}

QImage builtinPicture() {
    QImage image = hajime();
    QPainter painter(&image);
    drawTitleFrame(painter);
    return image;
}

} // namespace art
