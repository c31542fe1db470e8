// SPDX-License-Identifier: GPL-3.0-or-later
// A text the program shows, in French and in English; the language chosen at start picks one.
#pragma once

#include <QString>

namespace orbellis {

struct Bilingual {
    QString french;
    QString english;
    const QString& In(bool inFrench) const { return inFrench ? french : english; }
    friend bool operator==(const Bilingual&, const Bilingual&) = default;
};

}  // namespace orbellis
