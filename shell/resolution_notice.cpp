// SPDX-License-Identifier: GPL-3.0-or-later
#include "resolution_notice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "end_menu.h"
#include "fonts.h"
#include "label.h"
#include "picture_box.h"
#include "screen_scale.h"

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

TFNoirResolution::TFNoirResolution(WindowSystem& system, TFBoite& boite)
    : Form(system, QStringLiteral("FNoirResolution"), Placement::Maximised),
      boite_(boite),
      labelFr_(
          MakeNoticeLabel(this, "LabelFr",
                          QStringLiteral("pour une vue plein écran, changez votre résolution : cliquez sur "
                                         "Démarrer, pointez sur Paramètres, cliquez sur Panneau de "
                                         "configuration, double-cliquez sur Affichage, puis cliquez sur "
                                         "l'onglet Paramètres : choisissez alors zone d'écran 640 par 480 "
                                         "pixels "),
                          kFrenchWidth, Qt::AlignLeft | Qt::AlignTop)),
      labelGB_(
          MakeNoticeLabel(this, "LabelGB",
                          QStringLiteral("To get a full screen view, change your screen resolution : choose "
                                         "640 by 480 pixels "),
                          kEnglishWidth, Qt::AlignLeft | Qt::AlignBottom)) {
    // The window paints its own black (paintEvent), within its mask when it has one.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    boite_.SetNotice(this);
    FormCreate();
}

void TFNoirResolution::FormCreate() {
    // Over the backdrop, filling the screen whatever its size and scale (FormPlaced lays the texts out).
    ShowPlaced();
    repaint();
    boite_.ShowModal();
}

void TFNoirResolution::FormPlaced() {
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
}

void TFNoirResolution::paintEvent(QPaintEvent* event) {
    // Black beneath the texts, and only within the window's own part of the screen.
    const QRegion own = mask().isEmpty() ? QRegion(rect()) : mask();
    QPainter painter(this);
    for (const QRect& part : event->region() & own) {
        painter.fillRect(part, Qt::black);
    }
}

int RunMainLoopAfterStartChain(WindowSystem& system, TFNoirResolution& notice, TFMenuFin& mainWindow) {
    if (!system.QuitRequested()) {
        notice.ShowPlaced();
    }
    return system.RunMainLoop(mainWindow);
}

}  // namespace orbellis
