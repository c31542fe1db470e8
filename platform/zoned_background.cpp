// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoned_background.h"

#include "platform/form.h"
#include "platform/picture.h"

namespace orbellis {

// Turns pointer moves and presses on the background into the hand pointer and zone actions.
// Whichever picture is showing, a move goes to Hover, which asks InAnyZone, and a press goes to
// PressAt, which passes it to the press handler or straight to Press. The zones are set once here,
// but whether one counts is asked at each move or press.
ZonedBackground::ZonedBackground(Form& form, const QString& frenchPicture, const QString& englishPicture,
                                 std::vector<Zone> zones)
    : QObject(&form), form_(form), zones_(std::move(zones)) {
    const QRect whole(0, 0, Form::kWidth, Form::kHeight);
    french_ = new Picture(&form, frenchPicture, whole);
    english_ = englishPicture.isEmpty() ? french_ : new Picture(&form, englishPicture, whole);
    std::vector<Picture*> pictures{french_};
    // A picture shared by both languages is listed once; connected twice, it would run each press
    // twice.
    if (english_ != french_) {
        pictures.push_back(english_);
    }
    for (Picture* picture : pictures) {
        if (pictures.size() > 1) {
            picture->hide();
        }
        connect(picture, &Picture::moved, this, &ZonedBackground::Hover);
        connect(picture, &Picture::pressed, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint position) { PressAt(position); });
    }
}

void ZonedBackground::Show() {
    const bool french = form_.System().French();
    Picture* shown = french ? french_ : english_;
    Picture* other = french ? english_ : french_;
    if (other != shown) {
        other->hide();
    }
    shown->show();
    shown->repaint();
}

void ZonedBackground::Press(QPoint position) {
    // Any button. An action may open a page over this one; the zones after it are tested all the same, as
    // they always were (they are apart: one press sets off one zone at most).
    for (const Zone& zone : zones_) {
        // Asked after the earlier actions have run, so an action can change whether a later zone
        // counts.
        if (zone.Shown() && zone.press.Contains(position.x(), position.y())) {
            zone.action();
        }
    }
}

void ZonedBackground::PressAt(QPoint position) {
    if (pressHandler_) {
        // The handler must go on to Press, not PressAt, which would lead straight back here.
        pressHandler_(position);
    } else {
        Press(position);
    }
}

bool ZonedBackground::InAnyZone(QPoint position) const {
    for (const Zone& zone : zones_) {
        if (zone.Shown() && zone.hover.Contains(position.x(), position.y())) {
            return true;
        }
    }
    return false;
}

void ZonedBackground::Hover(QPoint position) {
    form_.SetHandCursor(InAnyZone(position));
}

}  // namespace orbellis
