// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/stepped_window.h"

#include <utility>

#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/message_panel.h"
#include "platform/picture.h"

namespace orbellis {

// Gives a picture window its zones, message panel and arrow keys, and leaves to the derived window
// what a step does. A press is queued; in its turn it runs the callback of the zone it hits, which
// leaves any waiting work in zoneTask_ for the queue to take. The plain keys Left, Right and
// Escape press the centres of the same zones, so mouse and keyboard set off the same callbacks.
// AddMessagePanel has to run before Say, which writes to the panel it made.
SteppedWindow::SteppedWindow(WindowSystem& system, const Frame& frame)
    : Form(system, frame.caption),
      actions_(system.GetClock(), this),
      previousZone_(frame.previousZone),
      nextZone_(frame.nextZone) {
    setFont(SansFont(11, false));
    std::vector<ZonedBackground::Zone> zones{{kQuitZone, [this] { Close(); }},
                                             {frame.previousZone, [this] { zoneTask_ = Previous(); }},
                                             {frame.nextZone, [this] { zoneTask_ = Next(); }}};
    // Added zones go behind the three fixed ones because they are tested after them, so quit and
    // the arrows come first where zones overlap.
    zones.insert(zones.end(), frame.moreZones.begin(), frame.moreZones.end());
    background_ = new ZonedBackground(*this, frame.backgroundFr, frame.backgroundEn, std::move(zones));
    // A press waits for the move under way to be shown, as a key does.
    background_->SetPressHandler([this](QPoint position) {
        Act([this, position] {
            background_->Press(position);
            // The task is moved out and an empty one left, so that a later press that starts
            // nothing does not hand the queue this one again.
            return std::exchange(zoneTask_, Task());
        });
    });
}

void SteppedWindow::AddMessagePanel(const QRect& geometry, const QFont& font) {
    messages_ = new MessagePanel(this, geometry, font, MessagePanel::Frame::Sunken);
}

QWidget* SteppedWindow::AddBoardPanel(const QRect& geometry) {
    auto* panel = new QWidget(this);
    panel->setGeometry(geometry);
    // A child widget paints no background of its own unless asked, so the black palette alone
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    return panel;
}

void SteppedWindow::LayOverBackground(Picture& picture) {
    picture.LayOver({&background_->French(), &background_->English()});
}

void SteppedWindow::ShowBackground() {
    // Showing one picture hides the other, whatever language the window was last opened in.
    background_->Show();
    // The pointer left over the quit zone last time must not greet the user as a hand.
    SetHandCursor(false);
}

void SteppedWindow::Say(QStringView french, QStringView english) {
    ShowMessageText(*messages_, System().French(), french.toString(), english.toString(), kCentreLimit);
}

void SteppedWindow::PressZone(const HotZone& zone) {
    background_->PressCentreOf(zone);
}

std::vector<KeyHelpLine> SteppedWindow::KeyHelp() const {
    const Steps steps = StepNames();
    return {{{QStringLiteral("Gauche"), QStringLiteral("Left")}, steps.previous},
            {{QStringLiteral("Droite"), QStringLiteral("Right")}, steps.next},
            {{QStringLiteral("Échap"), QStringLiteral("Escape")},
             {QStringLiteral("quitter"), QStringLiteral("quit")}}};
}

void SteppedWindow::keyPressEvent(QKeyEvent* event) {
    // A held key steps once here: its repeats go to Form instead of pressing the arrow zone again.
    if (event->isAutoRepeat() || !IsPlainKey(*event)) {
        Form::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            background_->PressCentreOf(previousZone_);
            break;
        case Qt::Key_Right:
            background_->PressCentreOf(nextZone_);
            break;
        case Qt::Key_Escape:
            background_->PressCentreOf(kQuitZone);
            break;
        default:
            Form::keyPressEvent(event);
            break;
    }
}

}  // namespace orbellis
