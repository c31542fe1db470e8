// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-artgen [--check] OUTPUT_FOLDER
// Draws every window picture of the game into OUTPUT_FOLDER. With --check it also reads each file back and
// fails unless it has the size its window expects.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "paint_kit.h"
#include "pictures.h"

namespace {

struct Picture {
    const char* name;
    std::function<QImage()> draw;
    QSize size = QSize(640, 480);
};

std::vector<Picture> everyPicture() {
    using artgen::Language;
    return {
        {"boite.jpg", artgen::boxArt},
        {"langue.jpg", artgen::languageChoice},
        {"menu_fr.jpg", [] { return artgen::mainMenu(Language::French); }},
        {"menu_en.jpg", [] { return artgen::mainMenu(Language::English); }},
        {"menujouer.jpg", artgen::gameOptionsMenu},
        {"c2p0.bmp", [] { return artgen::layoutMiniature(2, false); }, QSize(100, 100)},
        {"c3p0.bmp", [] { return artgen::layoutMiniature(3, false); }, QSize(100, 100)},
        {"c4p0.bmp", [] { return artgen::layoutMiniature(4, false); }, QSize(100, 100)},
        {"menufin_fr.jpg", [] { return artgen::endMenu(Language::French); }},
        {"menufin_en.jpg", [] { return artgen::endMenu(Language::English); }},
        {"plateau_fond_fr.jpg", [] { return artgen::boardWindowBackground(Language::French); }},
        {"plateau_fond_en.jpg", [] { return artgen::boardWindowBackground(Language::English); }},
        {"plateau_bleu.jpg", artgen::blueBoard, QSize(450, 450)},
        {"layout_c2.bmp", [] { return artgen::layoutMiniature(2, true); }, QSize(100, 100)},
        {"layout_c3.bmp", [] { return artgen::layoutMiniature(3, true); }, QSize(100, 100)},
        {"layout_c4.bmp", [] { return artgen::layoutMiniature(4, true); }, QSize(100, 100)},
        {"demo_fond_fr.jpg", [] { return artgen::demoBackground(Language::French); }},
        {"demo_fond_en.jpg", [] { return artgen::demoBackground(Language::English); }},
        {"demo_plateau.jpg", artgen::demoBoard, QSize(450, 450)},
        {"regle_fond_fr.jpg", [] { return artgen::tutorialBackground(Language::French); }},
        {"regle_fond_en.jpg", [] { return artgen::tutorialBackground(Language::English); }},
        {"regle_orange.jpg", [] { return artgen::cornerBoard({}); }, QSize(280, 280)},
        {"regle_orange1.jpg", [] { return artgen::cornerBoard({QPoint(2, 2)}); }, QSize(280, 280)},
        {"regle_orange2.jpg",
         [] {
             return artgen::cornerBoard({QPoint(2, 2), QPoint(2, 4)});
         },
         QSize(280, 280)},
        {"regle_orange3.jpg",
         [] {
             return artgen::cornerBoard({QPoint(2, 2), QPoint(4, 2), QPoint(4, 4)});
         },
         QSize(280, 280)},
    };
}

bool save(const QImage& image, const QString& path) {
    if (path.endsWith(".bmp")) {
        return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    }
    return image.save(path, "JPG", 92);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll("--check") > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: orbellis-artgen [--check] OUTPUT_FOLDER\n");
        return 2;
    }
    if (!artgen::loadFonts()) {
        std::fprintf(stderr, "orbellis-artgen: cannot load the Comic Neue and DejaVu Sans fonts\n");
        return 1;
    }
    const QDir folder(args.front());
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "orbellis-artgen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    int failures = 0;
    for (const Picture& picture : everyPicture()) {
        const QImage image = picture.draw();
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        if (!save(image, path)) {
            std::fprintf(stderr, "orbellis-artgen: cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%-22s %dx%d\n", picture.name, image.width(), image.height());
        if (check) {
            const QSize written = QImageReader(path).size();
            if (written != picture.size) {
                std::fprintf(stderr, "orbellis-artgen: %s reads back as %dx%d\n", picture.name,
                             written.width(), written.height());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
