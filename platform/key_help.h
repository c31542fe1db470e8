// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a window, shown over it when F1 (or ?) is pressed, in the language of the game: its own keys,
// then those of every window. Any key or press closes it.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/form.h"

namespace orbellis {

class Picture;

class KeyHelpPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr QRect kPlace{40, 40, 560, 400};

    // Made over `form`, showing its keys.
    explicit KeyHelpPanel(Form& form);

    // The keys of every window, after each window's own.
    static std::vector<KeyHelpLine> EveryWindowKeys();
    // What the panel lists, in order.
    const std::vector<KeyHelpLine>& Lines() const { return lines_; }

private:
    // The lines, written over the panel's picture.
    class Text;

    bool french_;
    std::vector<KeyHelpLine> lines_;
};

}  // namespace orbellis
