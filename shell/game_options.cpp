// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_options.h"

#include <QLabel>

#include "fonts.h"
#include "game_record.h"
#include "key_input.h"
#include "label.h"
#include "picture.h"
#include "program_state.h"

namespace orbellis {

namespace {

constexpr HotZone kMenu{600, 440, 30};
constexpr HotZone kGo{320, 390, 40};
const QRect kMiniature(425, 110, 100, 100);

Picture* MakeMiniature(QWidget* parent, const char* name) {
    const QString file = QString::fromLatin1(name);
    auto* miniature = new Picture(parent, QStringLiteral(":/pictures/%1.bmp").arg(file), kMiniature);
    miniature->setObjectName(file);
    // The background beneath keeps the pointer up to date.
    miniature->setAttribute(Qt::WA_TransparentForMouseEvents);
    miniature->hide();
    return miniature;
}

}  // namespace

TFMenuJouer::TFMenuJouer(WindowSystem& system, Form& plateau, std::function<void(int)> showLayout,
                         SavedGame savedGame)
    : Form(system, QStringLiteral("    Jouer à ORBELLIS")),
      plateau_(plateau),
      showLayout_(std::move(showLayout)),
      // Created bottom first, as they are stacked. Any button on the balls.
      background_(new ZonedBackground(
          *this, QStringLiteral(":/pictures/menujouer.jpg"), QString(),
          {{kMenu, [this] { Close(); }},
           {kGo,
            [this] {
                showLayout_(PlayerCount);
                plateau_.ShowModal();
            }},
           {kResumeZone, [this] { Resume(); }, [this] { return resumable_; }},
           {SeatZone(1), [this] { NextSeatChoice(1); }, [] { return PlayerCount >= 1; }},
           {SeatZone(2), [this] { NextSeatChoice(2); }, [] { return PlayerCount >= 2; }},
           {SeatZone(3), [this] { NextSeatChoice(3); }, [] { return PlayerCount >= 3; }},
           {SeatZone(4), [this] { NextSeatChoice(4); }, [] { return PlayerCount >= 4; }}})),
      c4p0_(MakeMiniature(this, "c4p0")),
      c2p0_(MakeMiniature(this, "c2p0")),
      c3p0_(MakeMiniature(this, "c3p0")),
      labelEquipe_(MakeLabel(this, QStringLiteral("   2 joueurs"), QRect(160, 149, 113, 22),
                             InformalFont(19, true), Qt::white)),
      upDown_(new ArrowPair(this, QRect(144, 144, 17, 33))),
      savedGame_(std::move(savedGame)) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const HotZone zone = SeatZone(colour);
        Picture* ball = new Picture(this, QStringLiteral(":/pictures/seat_%1.bmp").arg(colour),
                                    QRect(zone.cx - 18, zone.cy - 18, 36, 36));
        QLabel* label = MakeLabel(this, SeatText(0), QRect(zone.cx + 22, zone.cy - 11, 140, 22),
                                  InformalFont(17, true), Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QWidget* control : std::initializer_list<QWidget*>{ball, label}) {
            // The background beneath answers the presses and keeps the pointer up to date.
            control->setAttribute(Qt::WA_TransparentForMouseEvents);
            control->hide();
        }
        seatBalls_[static_cast<std::size_t>(colour)] = ball;
        seatLabels_[static_cast<std::size_t>(colour)] = label;
    }
    for (const bool french : {true, false}) {
        Picture* ball = new Picture(this,
                                    french ? QStringLiteral(":/pictures/reprendre_fr.bmp")
                                           : QStringLiteral(":/pictures/reprendre_en.bmp"),
                                    QRect(kResumeZone.cx - 50, kResumeZone.cy - 35, 100, 95));
        ball->setObjectName(QStringLiteral("Reprendre"));
        ball->setAttribute(Qt::WA_TransparentForMouseEvents);
        ball->hide();
        resume_[french ? 0 : 1] = ball;
    }
    background_->French().setObjectName(QStringLiteral("Fond"));
    labelEquipe_->setObjectName(QStringLiteral("LabelEquipe"));
    labelEquipe_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelEquipe_->hide();
    upDown_->setObjectName(QStringLiteral("UpDown"));
    connect(upDown_, &ArrowPair::clicked, this, [this](ArrowPair::Arrow arrow) { UpDownClick(arrow); });
}

void TFMenuJouer::FormActivate() {
    // Every opening, and every return from a game, starts again at two players; the arrows keep
    // their own position.
    PlayerCount = 2;
    background_->French().update();
    background_->French().repaint();
    ShowMiniature();
    WritePlayerCount();
    labelEquipe_->show();
    labelEquipe_->repaint();
    ShowSeats();
    resumable_ = savedGame_.available && savedGame_.available();
    resume_[0]->setVisible(resumable_ && FrenchMode);
    resume_[1]->setVisible(resumable_ && !FrenchMode);
}

void TFMenuJouer::UpDownClick(ArrowPair::Arrow arrow) {
    if (arrow == ArrowPair::Arrow::Up && PlayerCount < 4) {
        ++PlayerCount;
    } else if (arrow == ArrowPair::Arrow::Down && PlayerCount > 2) {
        --PlayerCount;
    }
    WritePlayerCount();
    labelEquipe_->repaint();
    ShowMiniature();
    ShowSeats();
}

void TFMenuJouer::WritePlayerCount() {
    labelEquipe_->setText(QStringLiteral("   %1 %2")
                              .arg(PlayerCount)
                              .arg(FrenchMode ? QStringLiteral("joueurs") : QStringLiteral("players")));
}

void TFMenuJouer::ShowMiniature() {
    Picture* const miniatures[] = {c2p0_, c3p0_, c4p0_};
    for (Picture* miniature : miniatures) {
        miniature->hide();
    }
    if (PlayerCount >= 2 && PlayerCount <= 4) {
        Picture* shown = miniatures[PlayerCount - 2];
        shown->show();
        shown->repaint();
    }
}

QString TFMenuJouer::SeatText(int level) {
    if (level == 0) {
        return FrenchMode ? QStringLiteral("Joueur") : QStringLiteral("Player");
    }
    return (FrenchMode ? QStringLiteral("Ordinateur %1") : QStringLiteral("Computer %1")).arg(level);
}

void TFMenuJouer::ShowSeats() {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const bool plays = colour <= PlayerCount;
        seatBalls_[static_cast<std::size_t>(colour)]->setVisible(plays);
        QLabel* label = seatLabels_[static_cast<std::size_t>(colour)];
        label->setText(SeatText(SeatLevels[static_cast<std::size_t>(colour)]));
        label->setVisible(plays);
    }
}

void TFMenuJouer::NextSeatChoice(int colour) {
    int& level = SeatLevels[static_cast<std::size_t>(colour)];
    level = (level + 1) % (kComputerLevels + 1);
    QLabel* label = seatLabels_[static_cast<std::size_t>(colour)];
    label->setText(SeatText(level));
    label->repaint();
}

void TFMenuJouer::Resume() {
    const int players = savedGame_.prepare();
    PlayerCount = static_cast<std::uint8_t>(players);
    showLayout_(players);
    plateau_.ShowModal();
}

void TFMenuJouer::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !IsPlainKey(*event)) {
        Form::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Up) {
        upDown_->Press(ArrowPair::Arrow::Up);
    } else if (key == Qt::Key_Down) {
        upDown_->Press(ArrowPair::Arrow::Down);
    } else if (IsEnterKey(key)) {
        background_->PressCentreOf(kGo);
    } else if (key == Qt::Key_Escape) {
        background_->PressCentreOf(kMenu);
    } else {
        Form::keyPressEvent(event);
    }
}

}  // namespace orbellis
