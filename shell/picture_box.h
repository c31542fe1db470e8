// SPDX-License-Identifier: GPL-3.0-or-later
// pictureBox: the box art, the first picture of a run; a left click on it leads on to the language choice.
#pragma once

#include "platform/form.h"

namespace orbellis {

class Picture;

class PictureBox : public Form {
public:
    static constexpr char kPicture[] = ":/pictures/boite.jpg";

    PictureBox(WindowSystem& system, Form& backdrop, Form& languageWindow);

    // The resolution notice is created after this window (it is the one that opens it),
    // so it introduces itself before doing so.
    void SetNotice(Form* notice) { notice_ = notice; }

public:
    std::vector<KeyHelpLine> KeyHelp() const override {
        return {{{QStringLiteral("Une touche, un clic"), QStringLiteral("Any key, a click")},
                 {QStringLiteral("continuer"), QStringLiteral("go on")}}};
    }

protected:
    void FormActivate() override;
    // Any key but the modifiers alone goes on, as the left click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PictureClicked();

    Form& backdrop_;
    Form& languageWindow_;
    Form* notice_ = nullptr;
    Picture* picture_;
};

}  // namespace orbellis
