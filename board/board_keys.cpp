// SPDX-License-Identifier: GPL-3.0-or-later
// The board played from the keyboard: a ring that the arrow keys move from point to point, Enter or
// Space to press where it stands, Ctrl+Z for the cancel ball and Escape twice for the quit ball. Every
// key that stands for a press goes the way of that press, so the two can never differ.
#include <algorithm>

#include "board/board_messages.h"
#include "board/board_window.h"
#include "platform/key_input.h"

namespace orbellis {

namespace {

// A warm gold that shows on the blue board, on the points and around every planet colour.
const QColor kRingGold(255, 200, 40);
constexpr int kRingWidth = 3;
// Odd, so that it has the centre of the point circle (25 pixels) it surrounds, with a gap around a planet.
constexpr int kRingSize = 37;

}  // namespace

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = IsPlainKey(*event);
    if (plain && !event->isAutoRepeat() && seatPlayers_->KeyPressed(key)) {
        return;
    }
    int rows = 0;
    int cols = 0;
    switch (key) {
        case Qt::Key_Up:
            rows = -1;
            break;
        case Qt::Key_Down:
            rows = 1;
            break;
        case Qt::Key_Left:
            cols = -1;
            break;
        case Qt::Key_Right:
            cols = 1;
            break;
        default:
            break;
    }
    // The arrows repeat while held, to cross the board quickly; they wait their turn as presses do.
    if ((rows != 0 || cols != 0) && plain) {
        HandlePress([this, rows, cols] {
            MoveRing(rows, cols);
            return Task();
        });
        return;
    }
    if (event->isAutoRepeat()) {
        Form::keyPressEvent(event);
        return;
    }
    const bool noAltOrMeta = (modifiers & (Qt::AltModifier | Qt::MetaModifier)) == 0;
    if ((IsEnterKey(key) || key == Qt::Key_Space) && noAltOrMeta && computersWaiting_) {
        // As a press on the board: waiting computers go on.
        HandlePress([this] {
            LetComputersGoOn();
            return Task();
        });
    } else if ((IsEnterKey(key) || key == Qt::Key_Space) && noAltOrMeta) {
        // Shift and Ctrl as a press of the mouse reads them; where the ring stands once the keys before
        // this one have moved it.
        HandlePress([this, modifiers] {
            PressAtRing(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
            return Task();
        });
    } else if (key == Qt::Key_Z && noAltOrMeta &&
               (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) == Qt::ControlModifier) {
        background_->PressCentreOf(kCancelZone);
    } else if (key == Qt::Key_Escape && plain) {
        HandlePress([this] {
            EscapePressed();
            return Task();
        });
    } else if (key == Qt::Key_H && plain) {
        HandlePress([this] {
            ShowHint();
            return Task();
        });
    } else if ((key == Qt::Key_R || key == Qt::Key_P) && plain && offersWhatNext_) {
        background_->PressCentreOf(kPlayAgainZone);
    } else if ((key == Qt::Key_V || key == Qt::Key_W) && plain && offersWhatNext_) {
        background_->PressCentreOf(kWatchAgainZone);
    } else {
        Form::keyPressEvent(event);
    }
}

std::vector<KeyHelpLine> BoardWindow::KeyHelp() const {
    std::vector<KeyHelpLine> keys = BoardKeys();
    for (KeyHelpLine& line : seatPlayers_->Keys()) {
        keys.push_back(std::move(line));
    }
    return keys;
}

std::vector<KeyHelpLine> BoardWindow::BoardKeys() {
    return {
        {{QStringLiteral("Flèches"), QStringLiteral("Arrows")},
         {QStringLiteral("déplacer l'anneau doré de point en point"),
          QStringLiteral("move the gold ring from point to point")}},
        {{QStringLiteral("Entrée ou Espace"), QStringLiteral("Enter or Space")},
         {QStringLiteral("cliquer où est l'anneau (Maj ou Ctrl comme avec la souris) ; laisser repartir les "
                         "ordinateurs qui attendent"),
          QStringLiteral(
              "click where the ring stands (Shift or Ctrl as with the mouse); let waiting computers "
              "go on")}},
        {{QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Z")},
         {QStringLiteral("annuler le coup"), QStringLiteral("cancel the last move")}},
        {{QStringLiteral("H"), QStringLiteral("H")},
         {QStringLiteral("un conseil : le coup que jouerait l'ordinateur"),
          QStringLiteral("a hint: the move the computer would play")}},
        {{QStringLiteral("R ou P"), QStringLiteral("P or R")},
         {QStringLiteral("rejouer, une fois la partie finie"),
          QStringLiteral("play again, once the game is over")}},
        {{QStringLiteral("V ou W"), QStringLiteral("W or V")},
         {QStringLiteral("revoir la partie, une fois finie"),
          QStringLiteral("watch the game again, once it is over")}},
        {{QStringLiteral("Échap deux fois"), QStringLiteral("Escape twice")},
         {QStringLiteral("quitter la partie"), QStringLiteral("leave the game")}},
    };
}

void BoardWindow::ForgetKeys() {
    if (ring_ != nullptr) {
        ring_->hide();
    }
    ringPoint_.reset();
    escapeAt_.reset();
}

void BoardWindow::MoveRing(int rows, int cols) {
    if (!ringPoint_) {
        // It first shows on the player to move: on his first planet still on the board.
        Point first{1, 1};
        const Board& board = session_.GetGame().GetBoard();
        const int player = session_.GetGame().CurrentPlayer();
        for (int index = kMaxPlanets; player >= 1 && player <= kColourCount && index >= 1; --index) {
            if (board.IsOnBoard(player, index)) {
                first = board.PlanetPoint(player, index);
            }
        }
        PutRingOn(first);
        return;
    }
    // It stops at the border.
    PutRingOn({std::clamp(ringPoint_->row + rows, 1, kBoardSize),
               std::clamp(ringPoint_->col + cols, 1, kBoardSize)});
}

void BoardWindow::PutRingOn(Point point) {
    const std::optional<int> k = PointCircleAt(pointCircles_, point, System().Warnings());
    if (!k) {
        return;
    }
    if (ring_ == nullptr) {
        // Made last in the board panel, and kept on top, so that it shows above the planets; the mouse
        // goes through it to the point or the planet beneath.
        ring_ = new CircleShape(boardPanel_, kRingSize, kRingGold, 0);
        ring_->setObjectName(QStringLiteral("KeyboardRing"));
        ring_->ClearFill();
        ring_->SetOutline(kRingGold, kRingWidth);
        ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const CircleShape* pointCircle = pointCircles_[*k];
    const int margin = (kRingSize - pointCircle->width()) / 2;
    ring_->move(pointCircle->pos() - QPoint(margin, margin));
    ring_->raise();
    ring_->show();
    ringPoint_ = point;
}

void BoardWindow::PressAtRing(Qt::KeyboardModifiers modifiers) {
    if (!ringPoint_) {
        return;
    }
    // The circle a press of the mouse there lands on: the planet standing on the point, else the point's
    // circle.
    CircleShape* circle = stage_->CircleAt(*ringPoint_);
    if (circle == nullptr || !circle->isVisible()) {
        const std::optional<int> k = PointCircleAt(pointCircles_, *ringPoint_, System().Warnings());
        if (!k) {
            return;
        }
        circle = pointCircles_[*k];
    }
    // The very signal that press raises, so the key sets off whatever the press would.
    emit circle->pressed(circle, Qt::LeftButton, modifiers);
}

void BoardWindow::EscapePressed() {
    const Bilingual again = board_messages::PressEscapeAgain();
    const std::int64_t now = System().GetClock().NowMs();
    // Only while the panel still asks for it: once it says something else (a move, a selection), the
    // player has not just been asked, and the next Escape asks again.
    const bool asked = messages_->Text() == again.In(System().French());
    if (escapeAt_ && asked && now - *escapeAt_ <= kEscapeAgainMs) {
        escapeAt_.reset();
        background_->PressCentreOf(kQuitZone);
        return;
    }
    escapeAt_ = now;
    controller_->ShowMessage(again);
}

}  // namespace orbellis
