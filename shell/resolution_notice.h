// SPDX-License-Identifier: GPL-3.0-or-later
// resolutionNotice: the black notice that tells, in both languages, what F11 does (a window, or the whole
// screen). Its creation opens the picture box, so the whole run happens inside it.
#pragma once

#include "platform/form.h"

class QLabel;

namespace orbellis {

class PictureBox;
class EndMenu;

class ResolutionNotice : public Form {
public:
    ResolutionNotice(WindowSystem& system, PictureBox& pictureBox);

    QLabel& LabelFr() const { return *labelFr_; }
    QLabel& LabelGB() const { return *labelGB_; }

protected:
    void FormPlaced() override;

private:
    static constexpr int kFrenchWidth = 957;
    static constexpr int kEnglishWidth = 396;

    void FormCreate();

    PictureBox& pictureBox_;
    QLabel* labelFr_;
    QLabel* labelGB_;
};

// What start-up does once the notice's creation has returned: the notice comes back (unless the
// player quit, when nothing may show any more) and the main loop runs with the end menu as the
// main window. Returns the program's exit status.
int RunMainLoopAfterStartChain(WindowSystem& system, ResolutionNotice& notice, EndMenu& mainWindow);

}  // namespace orbellis
