// The drawn artwork as the game and its build find it: the picture files beside the program,
// the icon, the compiled-in pictures and the starting statistics file.
#include "duel/picture_files.h"
#include "stats/counters.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString artDir = QStringLiteral(SETSUNA_ART_DIR);
const QString assetsDir = QStringLiteral(SETSUNA_ASSETS_DIR);

using duel::pictureFiles;

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

int le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

int le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

QImage picture(std::string_view file) {
    return QImage(artDir + '/' + QLatin1String(file.data(), static_cast<qsizetype>(file.size())));
}

double meanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (image.width() * image.height() * 255.0);
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height() * 255.0);
}

TEST(pictures, are_150_square_24_bit_bitmaps) {
    for (const std::string_view file : pictureFiles) {
        SCOPED_TRACE(std::string(file));
        const QByteArray bytes =
            readAll(artDir + "/" + QLatin1String(file.data(), static_cast<qsizetype>(file.size())));
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(le32(bytes, 18), 150);
        EXPECT_EQ(std::abs(le32(bytes, 22)), 150);
        EXPECT_EQ(le16(bytes, 28), 24);
        EXPECT_EQ(le32(bytes, 30), 0); // uncompressed
        const QImage image = picture(file);
        EXPECT_EQ(image.size(), QSize(150, 150));
        EXPECT_FALSE(image.hasAlphaChannel());
    }
}

// Each file shows a different moment; a copy of another would make the round unreadable. The
// outcomes change only the figures, a small part of the picture, hence the low bar.
TEST(pictures, all_differ_from_each_other) {
    for (std::size_t i = 0; i < pictureFiles.size(); ++i) {
        for (std::size_t j = i + 1; j < pictureFiles.size(); ++j) {
            SCOPED_TRACE(std::string(pictureFiles[i]) + " / " + std::string(pictureFiles[j]));
            EXPECT_GT(meanDifference(picture(pictureFiles[i]), picture(pictureFiles[j])), 0.02);
        }
    }
}

// The signal must be seen at a glance, by every player: its brightness, not only its hue,
// changes from the picture it replaces.
TEST(pictures, signals_change_the_brightness_of_what_they_replace) {
    const struct {
        const char* before;
        const char* signal;
    } cases[] = {{"hajime.BMP", "syoubu.BMP"}, {"tobu.BMP", "kimari.BMP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        EXPECT_GT(std::abs(meanBrightness(picture(c.signal)) - meanBrightness(picture(c.before))),
                  0.2);
        EXPECT_GT(meanDifference(picture(c.signal), picture(c.before)), 0.25);
    }
}

TEST(icon, ico_file_is_one_32_square_16_colour_image) {
    const QByteArray bytes = readAll(artDir + "/setsuna.ico");
    ASSERT_EQ(bytes.size(), 6 + 16 + 40 + 16 * 4 + 32 * 16 + 32 * 4);
    EXPECT_EQ(le16(bytes, 0), 0);
    EXPECT_EQ(le16(bytes, 2), 1);  // icon
    EXPECT_EQ(le16(bytes, 4), 1);  // one image
    EXPECT_EQ(bytes.at(6), 32);    // width
    EXPECT_EQ(bytes.at(7), 32);    // height
    EXPECT_EQ(bytes.at(8), 16);    // colours
    EXPECT_EQ(le16(bytes, 12), 4); // bits a pixel
    EXPECT_EQ(le32(bytes, 14), bytes.size() - 22);
    EXPECT_EQ(le32(bytes, 18), 22); // where the image starts
    EXPECT_EQ(le32(bytes, 22), 40); // BITMAPINFOHEADER
    EXPECT_EQ(le32(bytes, 26), 32);
    EXPECT_EQ(le32(bytes, 30), 64); // colours and mask stacked
    EXPECT_EQ(le16(bytes, 36), 4);
    EXPECT_EQ(le32(bytes, 38), 0); // uncompressed
}

// The .ico, icon.png and the large PNG for desktop entries must all show the same pixels,
// every one of them a colour of the 16-colour VGA palette.
TEST(icon, all_forms_show_the_same_vga_pixels) {
    constexpr std::array<QRgb, 16> vga = {0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa,
                                          0xffaa0000, 0xffaa00aa, 0xffaa5500, 0xffaaaaaa,
                                          0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff,
                                          0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};
    const QImage png(artDir + "/icon.png");
    const QImage ico(artDir + "/setsuna.ico");
    const QImage large(artDir + "/icon-256.png");
    ASSERT_EQ(png.size(), QSize(32, 32));
    ASSERT_EQ(ico.size(), QSize(32, 32));
    ASSERT_EQ(large.size(), QSize(256, 256));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb colour = png.pixel(x, y);
            ASSERT_NE(std::find(vga.begin(), vga.end(), colour), vga.end()) << x << "," << y;
            ASSERT_EQ(ico.pixel(x, y) | 0xff000000, colour) << x << "," << y;
            ASSERT_EQ(large.pixel(x * 8 + 7, y * 8 + 7), colour) << x << "," << y;
        }
    }
}

// The installed page's icons are the icon enlarged by whole pixels; the maskable ones keep the
// whole icon inside the middle circle of 80 % that a phone's cut leaves, on the icon's red.
TEST(icon, app_icons_show_the_icon_whole_and_inside_the_safe_circle) {
    const QImage icon(artDir + "/icon.png");
    for (const int side : {192, 512}) {
        SCOPED_TRACE(side);
        const QString size = QString::number(side);
        const QImage whole(artDir + "/icon-" + size + ".png");
        const QImage maskable(artDir + "/icon-maskable-" + size + ".png");
        ASSERT_EQ(whole.size(), QSize(side, side));
        ASSERT_EQ(maskable.size(), QSize(side, side));
        const int scale = side / 32;
        // The enlarged icon in the maskable one: its top-left corner, found from the field.
        int at = 0;
        while (maskable.pixel(at, at) == maskable.pixel(0, 0)) {
            ++at;
        }
        const int inner = side - 2 * at;
        ASSERT_EQ(inner % 32, 0);
        const double corner = std::hypot(inner / 2.0, inner / 2.0);
        EXPECT_LE(corner, side * 0.4);
        EXPECT_EQ(maskable.pixel(0, 0), 0xffaa0000u);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb colour = icon.pixel(x, y);
                ASSERT_EQ(whole.pixel(x * scale + scale / 2, y * scale + scale / 2), colour);
                const int step = inner / 32;
                ASSERT_EQ(maskable.pixel(at + x * step + step / 2, at + y * step + step / 2),
                          colour);
            }
        }
    }
}

TEST(resources, builtin_picture_and_icon_are_compiled_in) {
    EXPECT_EQ(QImage(":/art/builtin.png").size(), QSize(150, 150));
    EXPECT_EQ(QImage(":/art/icon.png").size(), QSize(32, 32));
}

// The Windows program file carries the bitmap; both games must start with the same picture.
TEST(resources, builtin_picture_is_drawn_alike_for_both_games) {
    const QImage png(":/art/builtin.png");
    const QImage bmp(artDir + "/builtin.bmp");
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
}

TEST(data_ini, starts_with_the_thirteen_counters_at_zero_in_crlf_lines) {
    QByteArray expected = "[Data]\r\n";
    for (const stats::StoredCounter& counter : stats::storedCounters) {
        expected +=
            QByteArray(counter.key.data(), static_cast<qsizetype>(counter.key.size())) + "=0\r\n";
    }
    EXPECT_EQ(readAll(assetsDir + "/Data.ini"), expected);
}

// The build runs this step on every build; it must place the starting file once and then
// never touch a player's own statistics again.
TEST(data_ini, build_step_never_replaces_an_existing_file) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("Data.ini");
    const auto place = [&] {
        return QProcess::execute(QStringLiteral(SETSUNA_CMAKE),
                                 {"-DSOURCE=" + assetsDir + "/Data.ini", "-DTARGET=" + target, "-P",
                                  QStringLiteral(SETSUNA_KEEP_DATA_INI)});
    };
    ASSERT_EQ(place(), 0);
    EXPECT_EQ(readAll(target), readAll(assetsDir + "/Data.ini"));

    const QByteArray played = "[Data]\r\nsaikouti=42\r\n";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(played);
    }
    ASSERT_EQ(place(), 0);
    EXPECT_EQ(readAll(target), played);
}

} // namespace
