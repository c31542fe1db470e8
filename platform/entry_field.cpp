// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/entry_field.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/jpeg_image.h"
#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// How much of the frame picture's border is kept unstretched: its rounded corners.
constexpr int kCorner = 12;
// The text starts this far inside the frame.
constexpr int kInset = 10;

}  // namespace

// The line itself: Enter is the field's, and stops here rather than reaching the window as a press of its
// default ball.
class EntryField::Line : public QLineEdit {
public:
    Line(EntryField& field) : QLineEdit(&field), field_(field) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsEnterKey(event->key())) {
            event->accept();
            if (!event->isAutoRepeat() && field_.enter_) {
                field_.enter_();
            }
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    EntryField& field_;
};

EntryField::EntryField(QWidget* parent, const QRect& place, bool secret)
    : QWidget(parent), line_(new Line(*this)) {
    setGeometry(place);
    setAttribute(Qt::WA_TranslucentBackground);
    line_->setGeometry(rect().adjusted(kInset, 2, -kInset, -2));
    line_->setFrame(false);
    line_->setFont(SansFont(std::clamp(place.height() / 2, 11, 18), false));
    line_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(90, 130, 240));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    line_->setPalette(palette);
    line_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; }"));
    line_->setCursor(Qt::IBeamCursor);
    if (secret) {
        // Dots on the screen, and nothing for an input method to learn or suggest.
        line_->setEchoMode(QLineEdit::Password);
        line_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                   Qt::ImhNoAutoUppercase);
    } else {
        line_->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    }
    // No menu: copying, the one thing it would add to the keys, has no place in a secret field, and the
    // others have their keys.
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(line_);
    connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (changed_) {
            changed_(text);
        }
    });
}

QString EntryField::Text() const {
    return line_->text();
}

void EntryField::SetText(const QString& text) {
    line_->setText(text);
}

void EntryField::SetMaxLength(int characters) {
    line_->setMaxLength(characters);
}

void EntryField::SetOnEnter(std::function<void()> enter) {
    enter_ = std::move(enter);
}

void EntryField::SetOnChanged(std::function<void(const QString&)> changed) {
    changed_ = std::move(changed);
}

void EntryField::Focus() {
    line_->setFocus(Qt::OtherFocusReason);
    line_->end(false);
}

void EntryField::paintEvent(QPaintEvent*) {
    const bool sharp = devicePixelRatioF() > 1.0;
    const qreal density = sharp ? 2.0 : 1.0;
    if (frame_.isNull() || frame_.devicePixelRatio() != density) {
        const QString twin = Picture::SharpTwin(QString::fromLatin1(kFramePicture));
        frame_ = LoadPicture(sharp && QFile::exists(twin) ? twin : QString::fromLatin1(kFramePicture));
        frame_.setDevicePixelRatio(sharp && QFile::exists(twin) ? 2.0 : 1.0);
    }
    if (frame_.isNull()) {
        return;
    }
    // Nine pieces: the corners as drawn, the edges stretched along, the middle stretched both ways.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal d = frame_.devicePixelRatio();
    const int fw = static_cast<int>(frame_.width() / d);
    const int fh = static_cast<int>(frame_.height() / d);
    const int c = std::min({kCorner, width() / 2, height() / 2});
    const int sourceX[] = {0, c, fw - c, fw};
    const int sourceY[] = {0, c, fh - c, fh};
    const int targetX[] = {0, c, width() - c, width()};
    const int targetY[] = {0, c, height() - c, height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                                targetY[row + 1] - targetY[row]);
            const QRectF source(sourceX[column] * d, sourceY[row] * d,
                                (sourceX[column + 1] - sourceX[column]) * d,
                                (sourceY[row + 1] - sourceY[row]) * d);
            if (!target.isEmpty() && !source.isEmpty()) {
                painter.drawImage(target, frame_, source);
            }
        }
    }
}

}  // namespace orbellis
