// Draws the game's artwork into the folder given as the only argument.
#include "assets/draw/ico_file.h"
#include "assets/draw/icon.h"
#include "assets/draw/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool save(const QImage& image, const QDir& folder, std::string_view file, const char* format) {
    const QString path =
        folder.filePath(QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
    if (image.save(path, format)) {
        return true;
    }
    std::fprintf(stderr, "setsuna-draw: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: setsuna-draw OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "setsuna-draw: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const auto& picture : art::duelPictures()) {
        // Without alpha the BMP writer stores 24 bits a pixel, the depth the game's files have.
        ok &=
            save(picture.draw().convertToFormat(QImage::Format_RGB32), folder, picture.file, "BMP");
    }
    // The Qt window compiles in the PNG, the Windows program file the bitmap.
    const QImage builtin = art::builtinPicture();
    ok &= save(builtin, folder, "builtin.png", "PNG");
    ok &= save(builtin.convertToFormat(QImage::Format_RGB32), folder, "builtin.bmp", "BMP");
    const QImage icon = art::iconImage();
    ok &= save(icon, folder, "icon.png", "PNG");
    ok &= save(art::appIcon(256), folder, "icon-256.png", "PNG");
    for (const int side : {192, 512}) {
        const std::string size = std::to_string(side);
        ok &= save(art::appIcon(side), folder, "icon-" + size + ".png", "PNG");
        ok &= save(art::maskableAppIcon(side), folder, "icon-maskable-" + size + ".png", "PNG");
    }
    ok &= art::writeIco(art::iconPixels(), folder.filePath(QStringLiteral("setsuna.ico")));
    return ok ? 0 : 1;
}
