// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-artgen [--check] PICTURE_FOLDER [ICON_FOLDER]
// Draws every window picture of the game into PICTURE_FOLDER, each once at the window's size and once at
// twice that size ("name@2x.jpg") for screens of twice the density. With ICON_FOLDER it also draws the
// application icon into ICON_FOLDER/hicolor/<N>x<N>/apps/. With --check it reads every file back and fails
// unless it has the size its window (or icon slot) expects.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace {

// Runs the picture generator from the command line. main sorts out the folders, loads the fonts
// and walks a table of file names and drawing functions, drawing each entry at scales 1 and 2 and
// handing the image to a Run object that saves it, reads its size back if asked and counts
// failures. Given a second folder, it does the same for the icon sizes. A file that fails does not
// stop the rest; the count decides the exit code at the end. The application object must exist
// before the fonts are loaded, and the fonts before anything is drawn.
struct Picture {
    // Must contain a dot: fileName puts the scale in front of it, and save picks the file format
    // by what follows it.
    const char* name;
    std::function<QImage(double)> draw;
    // The logical size expected of the picture. It is not passed to draw, which chooses its own
    // size, so the two have to be kept in step or the check fails.
    QSize size = QSize(640, 480);
};

std::vector<Picture> everyPicture() {
    using artgen::Language;
    // Functions that need only a scale stand here directly; the others are wrapped in lambdas that
    // fix their language, seat, player count or switch.
    return {
        {"boite.jpg", artgen::boxArt},
        {"langue.jpg", artgen::languageChoice},
        {"menu_fr.jpg", [](double s) { return artgen::mainMenu(s, Language::French); }},
        {"menu_en.jpg", [](double s) { return artgen::mainMenu(s, Language::English); }},
        {"menujouer.jpg", artgen::gameOptionsMenu},
        {"seat_1.bmp", [](double s) { return artgen::seatBall(s, 1); }, QSize(36, 36)},
        {"seat_2.bmp", [](double s) { return artgen::seatBall(s, 2); }, QSize(36, 36)},
        {"seat_3.bmp", [](double s) { return artgen::seatBall(s, 3); }, QSize(36, 36)},
        {"seat_4.bmp", [](double s) { return artgen::seatBall(s, 4); }, QSize(36, 36)},
        {"reprendre.bmp", artgen::resumeBall, QSize(60, 60)},
        {"rejouer.bmp", [](double s) { return artgen::whatNextBall(s, true); }, QSize(36, 36)},
        {"revoir.bmp", [](double s) { return artgen::whatNextBall(s, false); }, QSize(36, 36)},
        {"touches_fr.jpg", [](double s) { return artgen::keyHelpPanel(s, Language::French); },
         QSize(560, 400)},
        {"touches_en.jpg", [](double s) { return artgen::keyHelpPanel(s, Language::English); },
         QSize(560, 400)},
        {"c2p0.bmp", [](double s) { return artgen::layoutMiniature(s, 2, false); }, QSize(100, 100)},
        {"c3p0.bmp", [](double s) { return artgen::layoutMiniature(s, 3, false); }, QSize(100, 100)},
        {"c4p0.bmp", [](double s) { return artgen::layoutMiniature(s, 4, false); }, QSize(100, 100)},
        {"menufin_fr.jpg", [](double s) { return artgen::endMenu(s, Language::French); }},
        {"menufin_en.jpg", [](double s) { return artgen::endMenu(s, Language::English); }},
        {"compte_fr.jpg", [](double s) { return artgen::accountWindow(s, Language::French); }},
        {"compte_en.jpg", [](double s) { return artgen::accountWindow(s, Language::English); }},
        {"champ.png", artgen::entryFieldFrame, QSize(48, 36)},
        {"invitation_fr.jpg", [](double s) { return artgen::invitationWindow(s, Language::French); }},
        {"invitation_en.jpg", [](double s) { return artgen::invitationWindow(s, Language::English); }},
        {"inviter_fr.jpg", [](double s) { return artgen::inviteWindow(s, Language::French); }},
        {"inviter_en.jpg", [](double s) { return artgen::inviteWindow(s, Language::English); }},
        {"plateau_fond_fr.jpg", [](double s) { return artgen::boardWindowBackground(s, Language::French); }},
        {"plateau_fond_en.jpg", [](double s) { return artgen::boardWindowBackground(s, Language::English); }},
        {"plateau_bleu.jpg", artgen::blueBoard, QSize(450, 450)},
        {"layout_c2.bmp", [](double s) { return artgen::layoutMiniature(s, 2, true); }, QSize(100, 100)},
        {"layout_c3.bmp", [](double s) { return artgen::layoutMiniature(s, 3, true); }, QSize(100, 100)},
        {"layout_c4.bmp", [](double s) { return artgen::layoutMiniature(s, 4, true); }, QSize(100, 100)},
        {"demo_fond_fr.jpg", [](double s) { return artgen::demoBackground(s, Language::French); }},
        {"demo_fond_en.jpg", [](double s) { return artgen::demoBackground(s, Language::English); }},
        {"demo_lire.bmp", [](double s) { return artgen::viewerPlayBall(s, false); }, QSize(36, 36)},
        {"demo_pause.bmp", [](double s) { return artgen::viewerPlayBall(s, true); }, QSize(36, 36)},
        {"demo_graphe_fr.bmp", [](double s) { return artgen::viewerStandingPanel(s, Language::French); },
         QSize(156, 136)},
        {"demo_graphe_en.bmp", [](double s) { return artgen::viewerStandingPanel(s, Language::English); },
         QSize(156, 136)},
        {"demo_plateau.jpg", artgen::demoBoard, QSize(450, 450)},
        {"regle_fond_fr.jpg", [](double s) { return artgen::tutorialBackground(s, Language::French); }},
        {"regle_fond_en.jpg", [](double s) { return artgen::tutorialBackground(s, Language::English); }},
        {"regle_orange.jpg", [](double s) { return artgen::cornerBoard(s, {}); }, QSize(280, 280)},
        {"regle_orange1.jpg", [](double s) { return artgen::cornerBoard(s, {QPoint(2, 2)}); },
         QSize(280, 280)},
        {"regle_orange2.jpg",
         [](double s) {
             // cornerBoard reads each point as row, then column. These two lie two columns apart,
             // so their orbits touch at the point between them, row 2, column 3.
             return artgen::cornerBoard(s, {QPoint(2, 2), QPoint(2, 4)});
         },
         QSize(280, 280)},
        {"regle_orange3.jpg",
         [](double s) {
             // Neighbours in this list are again two steps apart, so the orbits form a chain that
             // touches at (3, 2) and (4, 3).
             return artgen::cornerBoard(s, {QPoint(2, 2), QPoint(4, 2), QPoint(4, 4)});
         },
         QSize(280, 280)},
    };
}

// The sizes a desktop looks for in the hicolor icon theme.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
// Becomes the file name of the icons. Icon themes are searched by that name without its extension,
// so a desktop entry has to give exactly this string.
const char* const kApplicationId = "io.github.orbellis.Orbellis";

// "menu_fr.jpg" at scale 2 is "menu_fr@2x.jpg".
QString fileName(const char* name, int scale) {
    const QString plain = QString::fromLatin1(name);
    if (scale == 1) {
        return plain;
    }
    // The split is at the last dot, so the scale goes just before the extension, the place where
    // Qt looks for its @2x variants.
    const qsizetype dot = plain.lastIndexOf('.');
    return plain.left(dot) + QStringLiteral("@%1x").arg(scale) + plain.mid(dot);
}

// The extension chooses the format, and any name that is neither .bmp nor .png is written as JPEG.
// Returns false when Qt cannot write the file.
bool save(const QImage& image, const QString& path) {
    if (path.endsWith(".bmp")) {
        // Format_RGB32 has no alpha channel, so the bitmaps are stored as opaque pictures.
        return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    }
    if (path.endsWith(".png")) {
        return image.save(path, "PNG");
    }
    return image.save(path, "JPG", 92);
}

// Writes pictures and counts what went wrong. The count only grows, so a later success cannot hide
// an earlier failure.
class Run {
public:
    explicit Run(bool check) : check_(check) {}

    // The expected size is in real pixels, already multiplied by the scale, and is looked at only
    // when checking is on.
    void write(const QImage& image, const QString& path, QSize expected) {
        if (!save(image, path)) {
            std::fprintf(stderr, "orbellis-artgen: cannot write %s\n", qPrintable(path));
            ++failures_;
            return;
        }
        std::printf("%-34s %dx%d\n", qPrintable(QFileInfo(path).fileName()), image.width(), image.height());
        if (check_) {
            // Asks for the size without loading the picture. A file that cannot be read gives an
            // invalid size, which differs from any expected one and so counts as a failure too.
            const QSize written = QImageReader(path).size();
            if (written != expected) {
                std::fprintf(stderr, "orbellis-artgen: %s reads back as %dx%d, not %dx%d\n", qPrintable(path),
                             written.width(), written.height(), expected.width(), expected.height());
                ++failures_;
            }
        }
    }

    void fail(const QString& message) {
        std::fprintf(stderr, "orbellis-artgen: %s\n", qPrintable(message));
        ++failures_;
    }

    int exitCode() const { return failures_ == 0 ? 0 : 1; }

private:
    bool check_;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Takes out the option wherever it stands among the arguments, so that only folders are left
    // to be counted.
    const bool check = args.removeAll("--check") > 0;
    if (args.size() != 1 && args.size() != 2) {
        std::fprintf(stderr, "usage: orbellis-artgen [--check] PICTURE_FOLDER [ICON_FOLDER]\n");
        // 2 stands for a wrong command line, 1 for work that failed.
        return 2;
    }
    // Without this stop Qt would quietly substitute another font and the labels would come out
    // with different shapes and widths.
    if (!artgen::loadFonts()) {
        std::fprintf(stderr, "orbellis-artgen: cannot load the Comic Neue and DejaVu Sans fonts\n");
        return 1;
    }
    Run run(check);
    const QDir folder(args.front());
    if (!folder.mkpath(".")) {
        run.fail(QStringLiteral("cannot create %1").arg(folder.path()));
        return run.exitCode();
    }
    for (const Picture& picture : everyPicture()) {
        for (const int scale : {1, 2}) {
            // A ball of 36x36 logical pixels drawn at scale 2 must come out as 72x72.
            run.write(picture.draw(scale), folder.filePath(fileName(picture.name, scale)),
                      picture.size * scale);
        }
    }
    if (args.size() == 2) {
        const QDir icons(args.back());
        for (const int size : kIconSizes) {
            // Both places take the one argument: 48 gives hicolor/48x48/apps.
            const QString slot = QStringLiteral("hicolor/%1x%1/apps").arg(size);
            if (!icons.mkpath(slot)) {
                run.fail(QStringLiteral("cannot create %1").arg(icons.filePath(slot)));
                // A folder that cannot be made costs only its own icon; the other sizes are still
                // tried.
                continue;
            }
            const QString path = icons.filePath(slot + QStringLiteral("/%1.png").arg(kApplicationId));
            run.write(artgen::applicationIcon(size), path, QSize(size, size));
            // A desktop lays the icon on its own background: the corners show through, the planet does not.
            const QImage written(path);
            // The top left pixel stands for all the corners. Both tests are exact, so even a
            // slightly translucent planet would fail.
            if (check && (written.pixelColor(0, 0).alpha() != 0 ||
                          written.pixelColor(size / 2, size / 2).alpha() != 255)) {
                run.fail(QStringLiteral("%1 is not a shape on a transparent ground").arg(path));
            }
        }
    }
    return run.exitCode();
}
