// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only message panel of a window: white, words wrapped, no scroll bars, never focused.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace orbellis {

class MessagePanel : public QWidget {
    Q_OBJECT
public:
    enum class Frame { Flat, Sunken };

    MessagePanel(QWidget* parent, const QRect& geometry, const QFont& font, Frame frame);

    const QString& Text() const { return text_; }
    Qt::Alignment TextAlignment() const { return alignment_; }
    void SetText(const QString& text, Qt::Alignment alignment);

    // Where the text is written, inside the frame's margin, and how.
    QRect TextArea() const;
    int TextFlags() const { return static_cast<int>(alignment_ | Qt::AlignTop | Qt::TextWordWrap); }
    // The text as written: a carriage return before a line feed is part of the line break.
    static QString Displayed(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    Frame frame_;
};

// Writes one message into a panel: the French or the English text by the chosen language,
// centred when it has at most `centreLimit` characters and justified left otherwise.
void ShowMessageText(MessagePanel& panel, bool inFrench, const QString& french, const QString& english,
                     int centreLimit);

}  // namespace orbellis
