// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/resolution_notice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/screen_scale.h"
#include "shell/end_menu.h"
#include "shell/picture_box.h"

namespace orbellis {

namespace {

QLabel* MakeNoticeLabel(QWidget* parent, const char* name, const QString& text, int width,
                        Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, text, QRect(0, 0, width, 13), SansFont(12, false), Qt::white);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

// A label keeps its design width unless the screen, in window pixels, is narrower; its height
// follows its text.
void FitNoticeLabel(QLabel* label, int designWidth, int screenWidth) {
    const int width = std::min(designWidth, screenWidth);
    label->resize(width, label->heightForWidth(width));
}

}  // namespace

ResolutionNotice::ResolutionNotice(WindowSystem& system, PictureBox& pictureBox)
    : Form(system, QStringLiteral("FNoirResolution"), Placement::Maximised),
      pictureBox_(pictureBox),
      labelFr_(MakeNoticeLabel(this, "LabelFr",
                               // The game fits the screen by itself; F11 makes it as large as the screen.
                               QStringLiteral("Pour une vue plein écran, appuyez sur F11."), kFrenchWidth,
                               Qt::AlignLeft | Qt::AlignTop)),
      labelGB_(MakeNoticeLabel(this, "LabelGB", QStringLiteral("For a full-screen view, press F11."),
                               kEnglishWidth, Qt::AlignLeft | Qt::AlignBottom)) {
    if (ServerPicture::Available()) {
        // The X server keeps the black and the two texts: the notice never paints, and has no
        // full-screen image for the server to make and clear before the box can show.
        LeaveBlackToServer();
        textsKeptByServer_ = true;
    } else {
        // The window paints its own black (paintEvent), within its mask when it has one.
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    pictureBox_.SetNotice(this);
    FormCreate();
}

void ResolutionNotice::FormCreate() {
    // Over the backdrop, filling the screen whatever its size and scale. Laid out and shaped before it is
    // first shown: mapped whole, even for a moment, it would make the X server paint the whole screen,
    // which on a large screen costs the first picture a tenth of a second.
    FormPlaced();
    ShowPlaced();
    repaint();
    pictureBox_.ShowModal();
}

void ResolutionNotice::FormPlaced() {
    const QSize screen = ScreenCover().size();
    resize(screen);
    FitNoticeLabel(labelFr_, kFrenchWidth, screen.width());
    FitNoticeLabel(labelGB_, kEnglishWidth, screen.width());
    labelGB_->move(0, screen.height() - 40);
    labelFr_->move(0, 10);
    if (ServerPaintsBlack()) {
        // Over the backdrop, which the X server keeps black, only the two texts need to be this
        // window's own: no full-screen picture is then painted, kept or sent.
        setMask(QRegion(labelFr_->geometry()) + QRegion(labelGB_->geometry()));
    }
    if (textsKeptByServer_) {
        textFr_.Show(*labelFr_);
        textGB_.Show(*labelGB_);
    }
}

void ResolutionNotice::paintEvent(QPaintEvent* event) {
    // Black beneath the texts, and only within the window's own part of the screen.
    const QRegion own = mask().isEmpty() ? QRegion(rect()) : mask();
    QPainter painter(this);
    for (const QRect& part : event->region() & own) {
        painter.fillRect(part, Qt::black);
    }
}

int RunMainLoopAfterStartChain(WindowSystem& system, ResolutionNotice& notice, EndMenu& mainWindow) {
    if (!system.QuitRequested()) {
        notice.ShowPlaced();
    }
    return system.RunMainLoop(mainWindow);
}

}  // namespace orbellis
