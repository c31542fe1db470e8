// SPDX-License-Identifier: GPL-3.0-or-later
// What the demonstration and the rules tutorial have in common: a background picture in each language,
// a message panel that centres texts of up to 50 characters, and three zones on the picture: quit,
// step back and step forward.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "platform/action_queue.h"
#include "platform/form.h"
#include "platform/hot_zone.h"
#include "platform/zoned_background.h"

class QWidget;

namespace orbellis {

class MessagePanel;
class Picture;

class SteppedWindow : public Form {
    Q_OBJECT
public:
    struct Frame {
        QString caption;
        QString backgroundFr;
        QString backgroundEn;
        HotZone previousZone;
        HotZone nextZone;
        // Zones a window adds to these three, tested after them.
        std::vector<ZonedBackground::Zone> moreZones = {};
    };

    MessagePanel& Messages() const { return *messages_; }

    std::vector<KeyHelpLine> KeyHelp() const override;

protected:
    SteppedWindow(WindowSystem& system, const Frame& frame);

    // Step back and step forward, from the two arrow zones; what waits on the clock (a move's animation)
    // is their task.
    virtual Task Previous() = 0;
    virtual Task Next() = 0;
    // Runs an action in its turn: none while the one before waits on the clock (see ActionQueue).
    void Act(std::function<Task()> action) { actions_.Push(std::move(action)); }
    // Something the window does waits on the clock.
    bool Busy() const { return actions_.Busy(); }

    ActionQueue actions_;
    // What a zone of the window set off that waits on the clock, taken up by the press that hit it.
    Task zoneTask_;

    // The panel stands above every other control, so a window adds it last.
    void AddMessagePanel(const QRect& geometry, const QFont& font);
    // A black panel without a bevel that holds a window's board and planets.
    QWidget* AddBoardPanel(const QRect& geometry);
    // Lays a picture that is always shown with the background over it (see Picture::LayOver).
    void LayOverBackground(Picture& picture);
    // The picture of the chosen language, painted at once, and the arrow pointer.
    void ShowBackground();
    void Say(QStringView french, QStringView english);
    // Left and Right: the arrows; Escape: quit.
    void keyPressEvent(QKeyEvent* event) override;
    // A key of a zone a window added: a press at its centre.
    void PressZone(const HotZone& zone);
    // What the arrows step to, for the key help: the previous and the next move, or page.
    struct Steps {
        Bilingual previous;
        Bilingual next;
    };
    virtual Steps StepNames() const = 0;

private:
    static constexpr HotZone kQuitZone{600, 440, 30};
    // Every text of these windows up to this length is shown centred.
    static constexpr int kCentreLimit = 50;

    ZonedBackground* background_ = nullptr;
    MessagePanel* messages_ = nullptr;
    // Where the keys press.
    HotZone previousZone_;
    HotZone nextZone_;
};

}  // namespace orbellis
