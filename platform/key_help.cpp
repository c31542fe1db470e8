// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_help.h"

#include <QPainter>

#include "platform/fonts.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// Where the lines are written inside the panel: the keys, then what they do.
constexpr int kTop = 62;
// The rows have 366 - 62 = 304 pixels of height to fill.
constexpr int kBottom = 366;
constexpr int kKeysLeft = 24;
constexpr int kKeysWidth = 170;
// The keys' column ends at 24 + 170 = 194, which leaves ten pixels between the columns.
constexpr int kActionLeft = 204;
constexpr int kActionWidth = 334;
constexpr int kLineGap = 5;

}  // namespace

// A child widget laid over the picture. It works out the font size and the row heights anew at
// each paint and keeps none of them.
class KeyHelpPanel::Text : public QWidget {
public:
    Text(QWidget* parent, const std::vector<KeyHelpLine>& lines, bool french)
        : QWidget(parent), lines_(lines), french_(french) {
        setGeometry(QRect(QPoint(0, 0), kPlace.size()));
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Refers to the panel's own vector, so the panel has to hold the lines for as long as this
    // widget may paint.
    const std::vector<KeyHelpLine>& lines_;
    bool french_;
};

KeyHelpPanel::KeyHelpPanel(Form& form)
    : QWidget(&form), french_(form.System().French()), lines_(form.KeyHelp()) {
    setObjectName(QStringLiteral("KeyHelp"));
    setGeometry(kPlace);
    setCursor(Qt::ArrowCursor);
    const std::vector<KeyHelpLine> every = EveryWindowKeys();
    // The form's own lines are already in the list, so the common ones follow them.
    lines_.insert(lines_.end(), every.begin(), every.end());
    // The picture has to be made before the text: sibling widgets stack in the order they are
    // created, and the text would otherwise be hidden beneath it. The panel owns both as their
    // parent.
    new Picture(
        this,
        french_ ? QStringLiteral(":/pictures/touches_fr.jpg") : QStringLiteral(":/pictures/touches_en.jpg"),
        QRect(QPoint(0, 0), kPlace.size()));
    new Text(this, lines_, french_);
}

std::vector<KeyHelpLine> KeyHelpPanel::EveryWindowKeys() {
    return {
        {{QStringLiteral("F11"), QStringLiteral("F11")},
         {QStringLiteral("plein écran, ou une fenêtre de la taille du jeu"),
          QStringLiteral("full screen, or a window of the game's size")}},
        {{QStringLiteral("F1 ou ?"), QStringLiteral("F1 or ?")},
         {QStringLiteral("ces touches"), QStringLiteral("these keys")}},
    };
}

void KeyHelpPanel::Text::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(Qt::white);
    // The longest lists are set a little smaller, so that every line fits the panel.
    for (int size = 14; size >= 9; --size) {
        const QFont keysFont = SansFont(size, true);
        const QFont actionFont = SansFont(size, false);
        int height = 0;
        for (const KeyHelpLine& line : lines_) {
            // The width decides where the words wrap; the height of 1000 only leaves room for the
            // wrapped lines to be measured.
            const QRect keys = QFontMetrics(keysFont).boundingRect(QRect(0, 0, kKeysWidth, 1000),
                                                                   Qt::TextWordWrap, line.keys.In(french_));
            const QRect action =
                QFontMetrics(actionFont)
                    .boundingRect(QRect(0, 0, kActionWidth, 1000), Qt::TextWordWrap, line.action.In(french_));
            // A row is as tall as the taller of its two cells. The gap is counted after the last
            // row too.
            height += std::max(keys.height(), action.height()) + kLineGap;
        }
        // A list 310 pixels high at size 14 exceeds 304 and is measured again at 13. Size 9 is
        // drawn whatever its height, so something is always painted.
        if (height > kBottom - kTop && size > 9) {
            continue;
        }
        int y = kTop;
        for (const KeyHelpLine& line : lines_) {
            const QRect keysArea(kKeysLeft, y, kKeysWidth, 1000);
            const QRect actionArea(kActionLeft, y, kActionWidth, 1000);
            painter.setFont(keysFont);
            const QRect keys = painter.boundingRect(keysArea, Qt::TextWordWrap, line.keys.In(french_));
            painter.drawText(keysArea, Qt::TextWordWrap, line.keys.In(french_));
            painter.setFont(actionFont);
            const QRect action = painter.boundingRect(actionArea, Qt::TextWordWrap, line.action.In(french_));
            painter.drawText(actionArea, Qt::TextWordWrap, line.action.In(french_));
            // The same sum as in the measuring pass, so the rows take the height that was tested.
            y += std::max(keys.height(), action.height()) + kLineGap;
        }
        return;
    }
}

}  // namespace orbellis
