// SPDX-License-Identifier: GPL-3.0-or-later
// FBoite: the box art, the first picture of a run; a left click on it leads on to the language choice.
#pragma once

#include "form.h"

namespace orbellis {

class Picture;

class TFBoite : public Form {
public:
    static constexpr char kPicture[] = ":/pictures/boite.jpg";

    TFBoite(WindowSystem& system, Form& noir, Form& langue);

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
    void fondClick();

    Form& noir_;
    Form& langue_;
    Form* notice_ = nullptr;
    Picture* fond_;
};

}  // namespace orbellis
