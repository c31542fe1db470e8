// SPDX-License-Identifier: GPL-3.0-or-later
// A window's background: its picture in each language (or one for both) with the round zones painted on it.
// The window's pointer is the hand over a zone and the arrow elsewhere; a press of any button runs the action
// of every zone that holds it, each zone tested on its own, in the order given.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "platform/hot_zone.h"

namespace orbellis {

class Form;
class Picture;

class ZonedBackground : public QObject {
    Q_OBJECT
public:
    struct Zone {
        // Where the pointer shows the hand, and where a press acts: the same circle but on one ball.
        HotZone hover;
        HotZone press;
        std::function<void()> action;
        // A zone of a control that is not always shown: it acts, and shows the hand, only while this holds.
        std::function<bool()> shown;

        Zone(HotZone zone, std::function<void()> run) : hover(zone), press(zone), action(std::move(run)) {}
        Zone(HotZone hoverZone, HotZone pressZone, std::function<void()> run)
            : hover(hoverZone), press(pressZone), action(std::move(run)) {}
        Zone(HotZone zone, std::function<void()> run, std::function<bool()> whileShown)
            : hover(zone), press(zone), action(std::move(run)), shown(std::move(whileShown)) {}
        bool Shown() const { return !shown || shown(); }
    };

    // Two pictures, both hidden until Show(); with `englishPicture` empty, one picture for both languages,
    // shown from the start. The pictures cover the whole window, beneath every control made after them.
    ZonedBackground(Form& form, const QString& frenchPicture, const QString& englishPicture,
                    std::vector<Zone> zones);

    // Shows the picture of the chosen language, painted at once, and hides the other.
    void Show();
    Picture& French() const { return *french_; }
    Picture& English() const { return *english_; }

    // What a press at a window point does: the action of every zone that holds it.
    void Press(QPoint position);
    // What a press of the mouse at a window point sets off: the press handler when there is one, else Press.
    // A key that stands for a press goes through here, so that the two can never differ.
    void PressAt(QPoint position);
    void PressCentreOf(const HotZone& zone) { PressAt({zone.cx, zone.cy}); }
    // Presses go here instead (the board handles them one at a time); the handler calls Press in its turn.
    void SetPressHandler(std::function<void(QPoint)> handler) { pressHandler_ = std::move(handler); }
    bool InAnyZone(QPoint position) const;

private:
    void Hover(QPoint position);

    Form& form_;
    Picture* french_;
    Picture* english_;
    std::vector<Zone> zones_;
    std::function<void(QPoint)> pressHandler_;
};

}  // namespace orbellis
