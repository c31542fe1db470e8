// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_options.h"

#include "platform/entry_field.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/label.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// Runs the page where a game is set up: it steps the player count and the seats, then starts a new
// game, resumes the saved one or connects to remote friends. Mouse and keyboard meet in the same
// handlers, most keys by pressing the centre of a zone or an arrow. Each activation reloads the
// saved game and fills shownSeats_, which the captions, the address fields and both ways of
// starting read. Changes by the player are copied from there to the settings. The games themselves
// are reached through the callbacks in games_, and those that start or show something are tested
// before use.
constexpr HotZone kMenu{600, 440, 30};
constexpr HotZone kGo{320, 390, 40};
// The three miniatures share this rectangle, so only one may be visible at a time.
const QRect kMiniature(425, 110, 100, 100);

// The name serves both as the picture's resource and as its object name. The miniature stays
// hidden until ShowMiniature picks it.
Picture* MakeMiniature(QWidget* parent, const char* name) {
    const QString file = QString::fromLatin1(name);
    auto* miniature = new Picture(parent, QStringLiteral(":/pictures/%1.bmp").arg(file), kMiniature);
    miniature->setObjectName(file);
    // The background beneath keeps the pointer up to date.
    miniature->setAttribute(Qt::WA_TransparentForMouseEvents);
    miniature->hide();
    return miniature;
}

// The seat a key steps, and whether backwards: the digits 1 to 4, with Shift backwards. The symbols the digit
// keys carry count as their digits: with Shift on an English keyboard (! @ # $), without it on a French one
// (& é " ').
struct SeatKey {
    // Counted from 1, as the seats are everywhere in this window.
    int colour;
    bool backwards;
};
std::optional<SeatKey> SeatKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        // On a French keyboard the digits themselves need Shift, so Shift+1 arrives here as Key_1
        // with the modifier and steps backwards, as it should on either layout.
        return SeatKey{key - Qt::Key_1 + 1, (event.modifiers() & Qt::ShiftModifier) != 0};
    }
    const int shifted[] = {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar};
    const int french[] = {Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe};
    // The place in each table gives the colour: # is at index 2, so it steps colour 3 backwards,
    // and the French quote at the same index steps colour 3 forwards.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        if (key == shifted[colour - 1]) {
            return SeatKey{colour, true};
        }
        if (key == french[colour - 1]) {
            return SeatKey{colour, false};
        }
    }
    return std::nullopt;
}

}  // namespace

// The row of one seat, its ball and its label: a press steps it, forwards or, with the right button,
// backwards; the pointer is the hand all over it.
class GameOptionsWindow::SeatRow : public QWidget {
public:
    SeatRow(QWidget* parent, const QRect& place, std::function<void(bool forwards)> step)
        : QWidget(parent), step_(std::move(step)) {
        setGeometry(place);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Every button but the right one steps forwards. The event stays accepted, so the press does
    // not travel on to the parent window.
    void mousePressEvent(QMouseEvent* event) override { step_(event->button() != Qt::RightButton); }

private:
    std::function<void(bool)> step_;
};

// Builds every control once, as a child of the window; later calls only show, hide and refill
// them. Qt stacks a later sibling above an earlier one, so the order of creation decides which
// control gets a press.
GameOptionsWindow::GameOptionsWindow(WindowSystem& system, Form& board, Games games)
    : Form(system, QStringLiteral("    Jouer à ORBELLIS")),
      board_(board),
      games_(std::move(games)),
      // Created bottom first, as they are stacked. Any button on the balls.
      background_(
          new ZonedBackground(*this, QStringLiteral(":/pictures/menujouer.jpg"), QString(),
                              {{kMenu, [this] { Close(); }},
                               {kGo, [this] { Go(); }},
                               {kResumeZone, [this] { Resume(); }, [this] { return saved_.has_value(); }}})),
      c4p0_(MakeMiniature(this, "c4p0")),
      c2p0_(MakeMiniature(this, "c2p0")),
      c3p0_(MakeMiniature(this, "c3p0")),
      labelEquipe_(MakeLabel(this, QStringLiteral("   2 joueurs"), QRect(160, 149, 113, 22),
                             InformalFont(19, true), Qt::white)),
      upDown_(new ArrowPair(this, QRect(144, 144, 17, 33))) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const HotZone zone = SeatZone(colour);
        Picture* ball = new Picture(this, QStringLiteral(":/pictures/seat_%1.bmp").arg(colour),
                                    QRect(zone.cx - 18, zone.cy - 18, 36, 36));
        QLabel* label =
            MakeLabel(this, SeatCaption(Seat::Person(), false), QRect(zone.cx + 22, zone.cy - 11, 140, 22),
                      InformalFont(17, true), Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(QStringLiteral("SeatLabel%1").arg(colour));
        // For colour 1, centred at 152, 213 with radius 14, the row runs from x 138 to 314 and
        // covers the label. It is 32 high and the seats are 33 apart, so neighbouring rows do not
        // overlap.
        auto* row = new SeatRow(this, QRect(zone.cx - zone.r, zone.cy - 16, zone.r + 22 + 140, 32),
                                [this, colour](bool forwards) { StepSeat(colour, forwards); });
        for (QWidget* control : std::initializer_list<QWidget*>{ball, label}) {
            // The row above them answers the presses and shows the hand.
            control->setAttribute(Qt::WA_TransparentForMouseEvents);
            control->hide();
        }
        row->hide();
        // These arrays have five places and are indexed by the colour itself, leaving place 0
        // unused. shownSeats_ starts at 0 instead, which is why it is read through ShownSeat.
        seatBalls_[static_cast<std::size_t>(colour)] = ball;
        seatLabels_[static_cast<std::size_t>(colour)] = label;
        seatRows_[static_cast<std::size_t>(colour)] = row;
    }
    // Above the rows, so that a press in a field goes to the field.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        // The field starts at x 264 while the row reaches 314: in that overlap, a field created
        // before the row would lose its presses to it.
        auto* field = new EntryField(this, AddressPlace(colour));
        field->setObjectName(QStringLiteral("AddressField%1").arg(colour));
        field->SetMaxLength(300);
        // Each edit is stored without its outer spaces and kept at once, so there is no separate
        // step to confirm an address. A notice about the former text goes away.
        field->SetOnChanged([this, colour](const QString& text) {
            ShownSeat(colour).address = text.trimmed().toStdString();
            KeepShownSeats();
            notice_->hide();
        });
        // Enter in a field takes the same path as a press on GO, address check included.
        field->SetOnEnter([this] { background_->PressCentreOf(kGo); });
        field->hide();
        addressFields_[static_cast<std::size_t>(colour)] = field;
    }
    resumeBall_ = new Picture(this, QStringLiteral(":/pictures/reprendre.bmp"),
                              QRect(kResumeZone.cx - 30, kResumeZone.cy - 30, 60, 60));
    resumeBall_->setObjectName(QStringLiteral("Reprendre"));
    resumeLabel_ = MakeLabel(this, QString(), QRect(kResumeZone.cx - 130, kResumeZone.cy + 28, 260, 22),
                             InformalFont(16, true), Qt::white);
    resumeLabel_->setObjectName(QStringLiteral("ResumeLabel"));
    resumeLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    notice_ = MakeLabel(this, QString(), QRect(kResumeZone.cx - 130, kResumeZone.cy + 52, 260, 40),
                        SansFont(12, true), Qt::white);
    notice_->setObjectName(QStringLiteral("OptionsNotice"));
    notice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice_->setWordWrap(true);
    for (QWidget* control : std::initializer_list<QWidget*>{resumeBall_, resumeLabel_, notice_}) {
        // Presses pass through to the background, whose resume zone answers only while saved_
        // holds a game.
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
        control->hide();
    }
    background_->French().setObjectName(QStringLiteral("Fond"));
    labelEquipe_->setObjectName(QStringLiteral("LabelEquipe"));
    labelEquipe_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelEquipe_->hide();
    upDown_->setObjectName(QStringLiteral("UpDown"));
    connect(upDown_, &ArrowPair::clicked, this, [this](ArrowPair::Arrow arrow) { UpDownClick(arrow); });
}

// Brings the page back to a known state. The player count is set first because the miniature, the
// caption and the seats are all drawn from it, and saved_ and shownSeats_ must be settled before
// ShowSeats and ShowResume read them.
void GameOptionsWindow::FormActivate() {
    // Every opening, and every return from a game, starts again at two players; the arrows keep
    // their own position.
    Settings& settings = System().GetSettings();
    settings.playerCount = 2;
    background_->French().update();
    background_->French().repaint();
    ShowMiniature();
    WritePlayerCount();
    labelEquipe_->show();
    labelEquipe_->repaint();
    // The game left unfinished is read once, here: what the ball says is what it resumes, and while it is
    // offered the seats shown are that game's. Shown only: the choice kept stays the player's.
    saved_.reset();
    if (games_.findSaved) {
        saved_ = games_.findSaved();
    }
    // The player's own choice fills all the seats first, then the saved game's seats cover the
    // front ones. A saved game for two replaces colours 1 and 2 and leaves 3 and 4 as the player
    // had them.
    shownSeats_ = settings.seats;
    if (saved_ && saved_->record) {
        const std::vector<Seat>& seats = saved_->record->seats;
        // The smaller count keeps the copy inside shownSeats_ when a record lists more seats than
        // there are colours.
        std::copy(seats.begin(), seats.begin() + std::min<std::size_t>(seats.size(), kColourCount),
                  shownSeats_.begin());
    } else {
        // A reading without a record is dropped, so a filled saved_ means a record is there.
        // ShowResume and Resume dereference it on that ground.
        saved_.reset();
    }
    notice_->hide();
    ShowSeats();
    ShowResume();
}

// Keeps the count between 2 and 4. A press at either end changes nothing but still redraws, which
// is harmless.
void GameOptionsWindow::UpDownClick(ArrowPair::Arrow arrow) {
    int& players = System().GetSettings().playerCount;
    if (arrow == ArrowPair::Arrow::Up && players < 4) {
        ++players;
    } else if (arrow == ArrowPair::Arrow::Down && players > 2) {
        --players;
    }
    WritePlayerCount();
    labelEquipe_->repaint();
    ShowMiniature();
    ShowSeats();
}

void GameOptionsWindow::WritePlayerCount() {
    labelEquipe_->setText(
        QStringLiteral("   %1 %2")
            .arg(System().GetSettings().playerCount)
            .arg(System().French() ? QStringLiteral("joueurs") : QStringLiteral("players")));
}

// Hides all three before showing one, since they lie on top of each other. The index is the count
// less 2, so three players show c3p0_.
void GameOptionsWindow::ShowMiniature() {
    Picture* const miniatures[] = {c2p0_, c3p0_, c4p0_};
    for (Picture* miniature : miniatures) {
        miniature->hide();
    }
    const int players = System().GetSettings().playerCount;
    // Guards the table against a count outside its three entries; then no miniature is shown.
    if (players >= 2 && players <= 4) {
        Picture* shown = miniatures[players - 2];
        shown->show();
        shown->repaint();
    }
}

QString GameOptionsWindow::SeatCaption(const Seat& seat, bool french) {
    if (seat.IsRemote()) {
        return french ? QStringLiteral("À distance") : QStringLiteral("Remote");
    }
    if (!seat.IsComputer()) {
        return french ? QStringLiteral("Joueur") : QStringLiteral("Player");
    }
    return (french ? QStringLiteral("Ordinateur %1") : QStringLiteral("Computer %1")).arg(seat.level);
}

// Captions are written for hidden seats too, so a seat is already right when the count rises and
// uncovers it.
void GameOptionsWindow::ShowSeats() {
    const Settings& settings = System().GetSettings();
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const bool plays = colour <= settings.playerCount;
        const auto k = static_cast<std::size_t>(colour);
        seatBalls_[k]->setVisible(plays);
        seatLabels_[k]->setText(SeatCaption(ShownSeat(colour), System().French()));
        seatLabels_[k]->setVisible(plays);
        seatRows_[k]->setVisible(plays);
    }
    ShowAddressFields();
}

void GameOptionsWindow::ShowAddressFields(int focus) {
    const Settings& settings = System().GetSettings();
    for (int colour = 1; colour <= kColourCount; ++colour) {
        EntryField* field = addressFields_[static_cast<std::size_t>(colour)];
        const Seat& seat = ShownSeat(colour);
        const bool shown = colour <= settings.playerCount && seat.IsRemote();
        // Stored addresses are trimmed, so the comparison trims as well: a field holding an
        // address and a trailing space counts as equal, and its text is not replaced.
        if (shown && field->Text().trimmed().toStdString() != seat.address) {
            field->SetText(QString::fromStdString(seat.address));
        }
        field->setVisible(shown);
        // Colours start at 1, so the default focus of 0 matches none and a plain refresh leaves
        // the keyboard where it is.
        if (shown && colour == focus) {
            field->Focus();
        }
    }
    // The test for 0 has to come first: ShownSeat(0) would index before the start of the array.
    if (focus != 0 && !ShownSeat(focus).IsRemote()) {
        // The keys go back to the window, not to a field now hidden.
        setFocus();
    }
}

void GameOptionsWindow::Tell(const QString& french, const QString& english) {
    notice_->setText(System().French() ? french : english);
    notice_->show();
    // Painted at once rather than at the next turn of the event loop, so that a message such as
    // "Connecting..." is on screen before the call that follows it.
    notice_->repaint();
}

void GameOptionsWindow::StepSeat(int colour, bool forwards) {
    Settings& settings = System().GetSettings();
    // The number keys can name a colour that is not playing: with two players, 3 and 4 do nothing.
    if (colour < 1 || colour > settings.playerCount) {
        return;
    }
    // A reference into shownSeats_, so the caption, the address field and the settings below all
    // see the new choice.
    Seat& seat = ShownSeat(colour);
    seat = forwards ? seat.Next() : seat.Previous();
    QLabel* label = seatLabels_[static_cast<std::size_t>(colour)];
    label->setText(SeatCaption(seat, System().French()));
    label->repaint();
    ShowAddressFields(colour);
    KeepShownSeats();
}

// Copies the whole array, not just the seat that changed. While a saved game is offered, one
// change therefore makes all the seats shown the player's choice.
void GameOptionsWindow::KeepShownSeats() {
    System().GetSettings().seats = shownSeats_;
    System().SettingsChanged();
}

void GameOptionsWindow::ShowResume() {
    resumeBall_->setVisible(saved_.has_value());
    resumeLabel_->setVisible(saved_.has_value());
    if (!saved_) {
        return;
    }
    // The record's move count is the number shown: a game for three with 12 moves reads "Resume: 3
    // players, move 12".
    const GameRecord& record = *saved_->record;
    const int moves = static_cast<int>(record.moves.size());
    resumeLabel_->setText(
        System().French()
            ? QStringLiteral("Reprendre : %1 joueurs, coup %2").arg(record.start.players).arg(moves)
            : QStringLiteral("Resume: %1 players, move %2").arg(record.start.players).arg(moves));
}

// Copies the seats of the first colours: 3 gives colours 1, 2 and 3. The clamp keeps the end of
// the range inside the array for any count.
std::vector<Seat> GameOptionsWindow::SeatsOf(int players) const {
    return {shownSeats_.begin(), shownSeats_.begin() + std::clamp(players, 0, kColourCount)};
}

// Starts a new game in one of two ways. With a remote seat among those playing, the game is handed
// to playAcrossMachines and this method returns without opening the board; otherwise the board is
// prepared and opened here.
void GameOptionsWindow::Go() {
    const int players = System().GetSettings().playerCount;
    // The seats of the game started are the ones found next time.
    KeepShownSeats();
    const std::vector<Seat> seats = SeatsOf(players);
    const auto remote =
        std::find_if(seats.begin(), seats.end(), [](const Seat& seat) { return seat.IsRemote(); });
    if (remote != seats.end()) {
        // All remote addresses are checked before any connection is tried, and the first bad one
        // stops the start with a notice.
        for (const Seat& seat : seats) {
            if (seat.IsRemote() && !IsAccountAddress(seat.address)) {
                Tell(QStringLiteral("Écrivez l'adresse de votre ami, comme alice@example.org."),
                     QStringLiteral("Write your friend's address, such as alice@example.org."));
                return;
            }
        }
        if (games_.playAcrossMachines) {
            Tell(QStringLiteral("Connexion..."), QStringLiteral("Connecting..."));
            const Bilingual problem = games_.playAcrossMachines(seats);
            // The "Connecting..." notice goes whatever the outcome; an empty answer leaves nothing
            // more to say.
            notice_->hide();
            if (!problem.french.isEmpty()) {
                Tell(problem.french, problem.english);
            }
        }
        return;
    }
    if (games_.showLayout) {
        games_.showLayout(players);
    }
    if (games_.openNew) {
        games_.openNew(SeatsOf(players));
    }
    // Opened last, because showLayout and openNew settle what this opening shows.
    board_.Open();
}

void GameOptionsWindow::Resume() {
    if (!saved_) {
        return;
    }
    // The game shown is the one resumed: when its file no longer holds it, nothing starts.
    if (games_.savedUnchanged && !games_.savedUnchanged()) {
        // Dropping the reading also takes the offer away: ShowResume hides the ball, and the
        // zone's condition becomes false.
        saved_.reset();
        ShowResume();
        notice_->setText(
            System().French()
                ? QStringLiteral("La partie enregistrée ne peut plus être lue : rien n'est lancé.")
                : QStringLiteral("The saved game can no longer be read: nothing is started."));
        notice_->show();
        notice_->repaint();
        return;
    }
    // Works on a copy, so a refusal further down leaves the saved game on offer as it was found.
    GameRecord record = *saved_->record;
    const int players = record.start.players;
    // Who plays each colour is what the window shows, changed or not.
    record.seats = SeatsOf(players);
    // The friends of a game across machines are not here: someone here plays their colours from now on.
    if (std::any_of(record.seats.begin(), record.seats.end(), [](const Seat& seat) { return seat.IsRemote(); })) {
        Tell(QStringLiteral("Cette partie se jouait à distance : choisissez qui joue chaque couleur ici."),
             QStringLiteral("This game was played across machines: choose who plays each colour here."));
        return;
    }
    // Set only after the last refusal, so a resume that does not start leaves the player count as
    // chosen on the page.
    System().GetSettings().playerCount = players;
    // The seats of the game resumed are the ones found next time, as a new game's are.
    KeepShownSeats();
    if (games_.showLayout) {
        games_.showLayout(players);
    }
    if (games_.openSaved) {
        // The record carries the seats as shown now, while the game is the one already replayed
        // when the window opened.
        games_.openSaved(record, *saved_->game);
    }
    board_.Open();
}

// Each entry pairs the keys with their effect, both in French then English. This is text only, so
// a change in keyPressEvent has to be made here as well.
std::vector<KeyHelpLine> GameOptionsWindow::KeyHelp() const {
    return {
        {{QStringLiteral("Haut, Bas"), QStringLiteral("Up, Down")},
         {QStringLiteral("le nombre de joueurs"), QStringLiteral("the number of players")}},
        {{QStringLiteral("1, 2, 3, 4"), QStringLiteral("1, 2, 3, 4")},
         {QStringLiteral(
              "qui joue Blanc, Noir, Bleu, Rouge : le choix suivant (un clic sur la boule ou le nom, "
              "clic droit : le précédent)"),
          QStringLiteral(
              "who plays White, Black, Blue, Red: the next choice (a click on the ball or the name; "
              "right click: the one before)")}},
        {{QStringLiteral("Maj+1 à 4"), QStringLiteral("Shift+1 to 4")},
         {QStringLiteral("le choix précédent"), QStringLiteral("the choice before")}},
        {{QStringLiteral("R"), QStringLiteral("R")},
         {QStringLiteral("reprendre la partie enregistrée"), QStringLiteral("resume the saved game")}},
        {{QStringLiteral("L"), QStringLiteral("L")},
         {QStringLiteral("se connecter pour jouer à distance : les invitations arrivent alors"),
          QStringLiteral("log in to play with friends afar: their invitations then reach you")}},
        {{QStringLiteral("Tab"), QStringLiteral("Tab")},
         {QStringLiteral("l'adresse d'un ami à distance (À distance vient après Ordinateur 5)"),
          QStringLiteral("a remote friend's address (Remote comes after Computer 5)")}},
        {{QStringLiteral("Entrée"), QStringLiteral("Enter")},
         {QStringLiteral("GO : une nouvelle partie"), QStringLiteral("GO: a new game")}},
        {{QStringLiteral("Échap"), QStringLiteral("Escape")},
         {QStringLiteral("retour au menu"), QStringLiteral("back to the menu")}},
    };
}

void GameOptionsWindow::keyPressEvent(QKeyEvent* event) {
    // A held key acts once: its repeats go to the base form, so holding a digit does not run
    // through the choices.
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
    } else if (key == Qt::Key_R) {
        background_->PressCentreOf(kResumeZone);
    } else if (key == Qt::Key_L && games_.logIn) {
        const Bilingual said = games_.logIn();
        if (!said.french.isEmpty()) {
            Tell(said.french, said.english);
        }
    } else if (const std::optional<SeatKey> seat = SeatKeyOf(*event)) {
        // StepSeat takes the direction as forwards, the opposite of what SeatKey records, hence
        // the negation.
        StepSeat(seat->colour, !seat->backwards);
    } else {
        Form::keyPressEvent(event);
    }
}

}  // namespace orbellis
