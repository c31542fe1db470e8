// SPDX-License-Identifier: GPL-3.0-or-later
// A text label on a transparent ground.
#pragma once

#include <QLabel>

namespace orbellis {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                  QColor colour);

}  // namespace orbellis
