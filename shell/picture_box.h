// SPDX-License-Identifier: GPL-3.0-or-later
// pictureBox: the box art, the first picture of a run; a left click on it leads on to the language choice.
#pragma once

#include <functional>

#include "platform/form.h"

namespace orbellis {

class Picture;

class PictureBox : public Form {
public:
    static constexpr char kPicture[] = ":/pictures/boite.jpg";

    PictureBox(WindowSystem& system, Form& backdrop, Form& languageWindow);
    // The language window asked for when the box is left, so that it may be made while the box shows.
    PictureBox(WindowSystem& system, Form& backdrop, std::function<Form&()> languageWindow);

    // Runs `then` once, soon after the box has first been shown on the screen with its picture.
    void AfterFirstPicture(std::function<void()> then);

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

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PictureClicked();

    Form& backdrop_;
    std::function<Form&()> languageWindow_;
    std::function<void()> afterFirstPicture_;
    Form* notice_ = nullptr;
    Picture* picture_;
};

}  // namespace orbellis
