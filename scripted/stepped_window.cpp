// SPDX-License-Identifier: GPL-3.0-or-later
#include "stepped_window.h"

#include "fonts.h"
#include "message_panel.h"
#include "picture.h"
#include "program_state.h"

namespace orbellis {

SteppedWindow::SteppedWindow(WindowSystem& system, const Frame& frame)
    : Form(system, frame.caption), previousZone_(frame.previousZone), nextZone_(frame.nextZone) {
    setFont(SansFont(11, false));
    fondGB_ = new Picture(this, frame.backgroundEn, QRect(0, 0, kWidth, kHeight));
    fondF_ = new Picture(this, frame.backgroundFr, QRect(0, 0, kWidth, kHeight));
    for (Picture* fond : {fondGB_, fondF_}) {
        fond->hide();
        connect(
            fond, &Picture::pressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) { FondFMouseDown(position); });
        connect(fond, &Picture::moved, this, [this](QPoint position) { FondFMouseMove(position); });
    }
}

void SteppedWindow::AddMessagePanel(const QRect& geometry, const QFont& font) {
    fenetreMessage_ = new MessagePanel(this, geometry, font, MessagePanel::Frame::Sunken);
}

QWidget* SteppedWindow::AddBoardPanel(const QRect& geometry) {
    auto* panel = new QWidget(this);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    return panel;
}

void SteppedWindow::ShowBackground() {
    // Showing one picture hides the other, whatever language the window was last opened in.
    fondF_->setVisible(FrenchMode);
    fondGB_->setVisible(!FrenchMode);
    (FrenchMode ? fondF_ : fondGB_)->repaint();
    // The pointer left over the quit zone last time must not greet the user as a hand.
    SetHandCursor(false);
}

void SteppedWindow::Say(QStringView french, QStringView english) {
    ShowMessageText(*fenetreMessage_, french.toString(), english.toString(), kCentreLimit);
}

void SteppedWindow::FondFMouseDown(QPoint position) {
    const int x = position.x();
    const int y = position.y();
    if (kQuitZone.Contains(x, y)) {
        Close();
    }
    if (previousZone_.Contains(x, y)) {
        Previous();
    }
    if (nextZone_.Contains(x, y)) {
        Next();
    }
}

void SteppedWindow::FondFMouseMove(QPoint position) {
    const int x = position.x();
    const int y = position.y();
    SetHandCursor(kQuitZone.Contains(x, y) || previousZone_.Contains(x, y) || nextZone_.Contains(x, y));
}

}  // namespace orbellis
