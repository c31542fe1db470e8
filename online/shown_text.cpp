// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/shown_text.h"

namespace orbellis {

// Builds one line in a single pass: a blank is only remembered, then written before the next kept
// character, so none lead or pile up, and the pass stops once the limit is exceeded.
QString ShownText(const QString& text, int characters) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), characters + 1));
    bool blank = false;
    for (const QChar c : text) {
        // Line ends and tabs too: one blank between words, on one line.
        if (c.isSpace()) {
            blank = !shown.isEmpty();
            continue;
        }
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_NotAssigned || c.isSurrogate() || category == QChar::Other_PrivateUse) {
            continue;
        }
        if (blank) {
            shown += QLatin1Char(' ');
            blank = false;
        }
        shown += c;
        if (shown.size() > characters) {
            break;
        }
    }
    // With a limit of 5, "abcdefgh" stops at "abcdef" and is cut to "abcd" plus the ellipsis, 5 in
    // all; "abcde" stays whole.
    if (shown.size() > characters) {
        shown.truncate(std::max(0, characters - 1));
        shown += QChar(0x2026);
    }
    return shown;
}

}  // namespace orbellis
