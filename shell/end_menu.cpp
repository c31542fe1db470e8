// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/end_menu.h"

#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// Shows the closing page, whose one zone asks the window system to quit. Enter and Escape press
// the centre of that same zone, so the keyboard and the mouse share a single way out.
constexpr HotZone kQuit{47, 435, 27};

}  // namespace

EndMenu::EndMenu(WindowSystem& system)
    : Form(system, QStringLiteral("FMenuFin")),
      // Any button; there is no way back to the menu from here.
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/menufin_fr.jpg"),
                                      QStringLiteral(":/pictures/menufin_en.jpg"),
                                      {{kQuit, [this] { System().RequestQuit(); }}})) {
    background_->English().setObjectName(QStringLiteral("FondGB"));
    background_->French().setObjectName(QStringLiteral("FondF"));
}

void EndMenu::FormActivate() {
    background_->Show();
}

void EndMenu::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is left out, so a key still held down from the page before does not press the
    // ball.
    if (!event->isAutoRepeat() && IsPlainKey(*event) && (IsEnterKey(key) || key == Qt::Key_Escape)) {
        background_->PressCentreOf(kQuit);
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace orbellis
