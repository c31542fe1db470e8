// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/resolution_notice.h"

#include <QLabel>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/label.h"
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

// A label keeps its design width unless the window is narrower; its height follows its text. It stands
// in the middle of the black band above or beneath the page, where the page cannot cover it; in a band
// too thin to hold it, at the window's edge.
void FitNoticeLabel(QLabel* label, int designWidth, QSize window, bool top) {
    const int width =
        std::min({designWidth, window.width(), label->fontMetrics().horizontalAdvance(label->text()) + 2});
    label->resize(width, label->heightForWidth(width));
    const int band = (window.height() - Form::kHeight) / 2;
    const int x = (window.width() - width) / 2;
    if (band < label->height()) {
        label->move(0, top ? 10 : window.height() - 40);
        return;
    }
    const int y = (band - label->height()) / 2;
    label->move(x, top ? y : window.height() - band + y);
}

}  // namespace

ResolutionNotice::ResolutionNotice(WindowSystem& system, PictureBox& pictureBox)
    : Form(system, QStringLiteral("FNoirResolution"), Placement::Maximised),
      pictureBox_(pictureBox),
      labelFr_(MakeNoticeLabel(this, "LabelFr", QString(), kFrenchWidth, Qt::AlignHCenter | Qt::AlignTop)),
      labelGB_(MakeNoticeLabel(this, "LabelGB", QString(), kEnglishWidth, Qt::AlignHCenter | Qt::AlignBottom)) {
    pictureBox_.SetNotice(this);
    FormCreate();
}

void ResolutionNotice::FormCreate() {
    // Over the backdrop, filling the window whatever its size and scale, then the box over it: the whole
    // run happens inside the box.
    ShowPlaced();
    pictureBox_.Open();
}

void ResolutionNotice::FormPlaced() {
    // What F11 does from here: the game is full screen, or in a window.
    if (System().Framed()) {
        labelFr_->setText(QStringLiteral("Pour une vue plein écran, appuyez sur F11."));
        labelGB_->setText(QStringLiteral("For a full-screen view, press F11."));
    } else {
        labelFr_->setText(QStringLiteral("Pour jouer dans une fenêtre, appuyez sur F11."));
        labelGB_->setText(QStringLiteral("To play in a window, press F11."));
    }
    FitNoticeLabel(labelFr_, kFrenchWidth, size(), true);
    FitNoticeLabel(labelGB_, kEnglishWidth, size(), false);
}

int RunMainLoopAfterStartChain(WindowSystem& system, ResolutionNotice& notice, EndMenu& mainWindow) {
    // Should every page close without the quit request, the notice comes back under the end menu.
    return system.RunMainLoop(mainWindow, [&notice] { notice.ShowPlaced(); });
}

}  // namespace orbellis
