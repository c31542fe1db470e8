// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.h"

#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

constexpr HotZone kRules{170, 240, 45};
// The demonstration's ball answers presses a little to the right of where it shows the hand.
constexpr HotZone kDemoHover{320, 240, 45};
constexpr HotZone kDemoPress{330, 240, 45};
constexpr HotZone kPlay{460, 240, 45};
constexpr HotZone kQuitBall{600, 440, 30};

}  // namespace

MainMenu::MainMenu(WindowSystem& system, Form& tutorial, Form& demo, Form& gameOptions, Form& endMenu)
    : Form(system, QStringLiteral("    Jouer à ORBELLIS")),
      // Any button. The zones are apart, so one press opens one window at most; the quit ball comes last, so
      // nothing is tested after the program has been asked to end.
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/menu_fr.jpg"),
                                      QStringLiteral(":/pictures/menu_en.jpg"),
                                      {{kRules, [&tutorial] { tutorial.Open(); }},
                                       {kDemoHover, kDemoPress, [&demo] { demo.Open(); }},
                                       {kPlay, [&gameOptions] { gameOptions.Open(); }},
                                       {kQuitBall, [&endMenu] { endMenu.Open(); }}})) {
    background_->French().setObjectName(QStringLiteral("FondFrancais"));
    background_->English().setObjectName(QStringLiteral("FondAnglais"));
}

void MainMenu::FormActivate() {
    // Every animation opened from here runs at this pace.
    System().GetSettings().animationDelayMs = 20;
    background_->Show();
}

void MainMenu::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !IsPlainKey(*event)) {
        Form::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_R:
            background_->PressCentreOf(kRules);
            break;
        case Qt::Key_D:
            background_->PressCentreOf(kDemoPress);
            break;
        case Qt::Key_P:
        case Qt::Key_J:
            background_->PressCentreOf(kPlay);
            break;
        case Qt::Key_Escape:
            background_->PressCentreOf(kQuitBall);
            break;
        default:
            Form::keyPressEvent(event);
            break;
    }
}

}  // namespace orbellis
