// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_messages.h"

#include "board/planet_colours.h"
#include "rules/board_model.h"

namespace orbellis::board_messages {

// Both languages index their colour table directly by player number and operator[] checks no
// bounds, so player must lie between 1 and kColourCount; this holds for each message here that
// names a colour. The French text comes first in the braces: both halves are strings, so swapping
// them would still compile and show the wrong language.
Bilingual TurnPrompt(int player) {
    return {QStringLiteral("Joueur ") + ColourNamesFr[player] + QStringLiteral(" à vous."),
            ColourNamesEn[player] + QStringLiteral(" player: your turn.")};
}

Bilingual CannotBeMoved() {
    return {QStringLiteral("Cette planète ne peut pas se déplacer."),
            QStringLiteral("This planet cannot be moved.")};
}

Bilingual PlanetSelected() {
    return {QStringLiteral("Choisissez maintenant votre destination.\r\n\r\nPour déselectionner : recliquer "
                           "sur la planète."),
            QStringLiteral("Select now your destination.\r\n\r\nTo deselect your planet: clic again on it.")};
}

Bilingual CentresShown() {
    return {QStringLiteral("Ce sont les centres possibles."),
            QStringLiteral("These are the possible centres.")};
}

Bilingual DestinationsShown() {
    return {QStringLiteral("Ce sont les destinations possibles."),
            QStringLiteral("These are the possible destinations.")};
}

Bilingual RefusedDestination() {
    return {QStringLiteral("Destination impossible."), QStringLiteral("This is not a possible destination.")};
}

Bilingual ChooseEjectionPoint() {
    return {QStringLiteral("Choisissez le point de destination de la planète éjectée."),
            QStringLiteral("Select the destination point of the ejected planet.")};
}

Bilingual RefusedEjectionPoint() {
    return {QStringLiteral("Choisissez une destination proposée."),
            QStringLiteral("Select a highlighted point.")};
}

namespace {

// "noir", "noir et blanc", "noir, blanc et rouge".
QString NameList(const std::vector<int>& players, const std::array<QString, kColourCount + 1>& names,
                 const QString& and_) {
    // Stays empty when there are no players; YouPlay handles that case before it calls.
    QString list;
    for (std::size_t k = 0; k < players.size(); ++k) {
        if (k > 0) {
            // The separator goes in front of every name but the first, and and_ must bring its own
            // spaces. For players 1, 3 and 4, k = 1 adds a comma and k = 2, the last, adds and_.
            // With two players k = 1 is already the last, so no comma appears.
            list += k + 1 == players.size() ? and_ : QStringLiteral(", ");
        }
        list += names[players[k]];
    }
    return list;
}

}  // namespace

// Joins the reason for the skipped turns and the mover's own prompt into one message, on separate
// lines. The sentence needs at least one player in passedOver, and the names keep the order of the
// list.
Bilingual CannotPlay(const std::vector<int>& passedOver, const Bilingual& prompt) {
    if (passedOver.size() == 1) {
        // The one player who cannot play, and the mover who plays again, as the board has always said it.
        return {QStringLiteral("Le joueur ") + ColourNamesFr[passedOver[0]] +
                    QStringLiteral(" ne peut pas jouer\n") + prompt.french,
                ColourNamesEn[passedOver[0]] + QStringLiteral(" player cannot play :\n") + prompt.english};
    }
    // With several names the French article, noun and verb all turn plural, which is why the
    // single player has a separate sentence above.
    return {QStringLiteral("Les joueurs ") + NameList(passedOver, ColourNamesFr, QStringLiteral(" et ")) +
                QStringLiteral(" ne peuvent pas jouer\n") + prompt.french,
            NameList(passedOver, ColourNamesEn, QStringLiteral(" and ")) +
                QStringLiteral(" players cannot play :\n") + prompt.english};
}

namespace {

// "Rouge": a colour's French name at the head of a sentence.
QString CapitalisedFr(int player) {
    // Works on a copy, because the table's own spelling is still needed in the middle of
    // sentences, as in TurnPrompt and NameList.
    QString french = ColourNamesFr[player];
    // An empty string has no character 0 to write to.
    if (!french.isEmpty()) {
        french[0] = french[0].toUpper();
    }
    return french;
}

}  // namespace

// This can stand alone or follow the names in CannotPlay, when the computer moves after others
// were passed over.
Bilingual ComputerThinking(int player) {
    return {CapitalisedFr(player) + QStringLiteral(" (ordinateur) réfléchit..."),
            ColourNamesEn[player] + QStringLiteral(" (computer) is thinking...")};
}

// The call to arg binds tighter than +, so only the literal is searched for %1 and the colour name
// is joined on afterwards, untouched.
Bilingual ComputerVictory(int winner, int level) {
    return {CapitalisedFr(winner) + QStringLiteral(" (ordinateur %1) a gagné.").arg(level),
            ColourNamesEn[winner] + QStringLiteral(" (computer %1) has won.").arg(level)};
}

// BoardWindow::Cancel shows this directly when there is no move to take back. A press on the board
// then clears computersWaiting_, puts the turn prompt back and asks for the next move.
Bilingual ComputersWaiting() {
    return {
        QStringLiteral("Les ordinateurs attendent.\r\nCliquez sur le plateau ou appuyez sur Entrée pour "
                       "qu'ils reprennent."),
        QStringLiteral("The computers are waiting.\r\nClick the board or press Enter to let them go on.")};
}

// FlashHint shows this before it lights the planet and its target twice, then replaces it with the
// turn prompt.
Bilingual Hint() {
    return {QStringLiteral("Conseil : cette planète, vers le point qui clignote."),
            QStringLiteral("Hint: this planet, to the flashing point.")};
}

Bilingual Draw() {
    return {QStringLiteral("Plus personne ne peut jouer : la partie est nulle."),
            QStringLiteral("Nobody can move any more: the game is a draw.")};
}

Bilingual Victory(int winner) {
    return {QStringLiteral("Bravo joueur ") + ColourNamesFr[winner] +
                QStringLiteral(" vous avez gagné !!!\r\n\r\ncliquez sur Quitter"),
            QStringLiteral("Well done, ") + ColourNamesEn[winner] +
                QStringLiteral(" player: you WON !!!\r\n\r\nclic on QUIT")};
}

// Invites the player to make the move over, whereas BoardWindow::PlayAgain begins a new game with
// the same seats.
Bilingual PlayAgain(int player) {
    return {QStringLiteral("Joueur ") + ColourNamesFr[player] +
                QStringLiteral(" vous pouvez rejouer votre coup."),
            ColourNamesEn[player] + QStringLiteral(" player: you can play again.")};
}

Bilingual SelectFirstForCentres() {
    return {QStringLiteral("Selectionner d'abord une planète pour voir ses centres possibles."),
            QStringLiteral("First select a planet to see its possible centres.")};
}

Bilingual SelectFirstForDestinations() {
    return {QStringLiteral("Selectionner d'abord une planète pour voir ses destinations possibles."),
            QStringLiteral("First select a planet to see its possible destinations.")};
}

// Shares the flag saveFailureSaid_ with SavedByAnother, so a game that has said one of them does
// not go on to say the other. The brackets set it apart from the message it is added to.
Bilingual CannotSave() {
    return {QStringLiteral("(Partie non enregistrée.)"), QStringLiteral("(The game is not saved.)")};
}

Bilingual SavedByAnother() {
    return {QStringLiteral("(Orbellis déjà ouvert : non enregistrée.)"),
            QStringLiteral("(Orbellis already open: not saved.)")};
}

Bilingual PressEscapeAgain() {
    return {QStringLiteral("Appuyez encore sur Échap pour quitter la partie"),
            QStringLiteral("Press Escape again to leave the game")};
}

namespace {

// An address has no blank to wrap at: a long one is cut to what the panel's width holds.
QString ShortAddress(const QString& address) {
    // Counts the ellipsis too: an address of 18 characters is kept whole, and a longer one keeps
    // its first 17 followed by the ellipsis. The 36-character sample in All therefore comes out 18
    // long.
    constexpr int kLongest = 18;
    return address.size() <= kLongest ? address : address.left(kLongest - 1) + QChar(0x2026);
}

}  // namespace

// The colour stands in brackets after the address, so two friends whose shortened addresses look
// alike can still be told apart.
Bilingual RemoteTurn(int player, const QString& address) {
    return {
        QStringLiteral("Tour de ") + ShortAddress(address) + QStringLiteral(" (") + CapitalisedFr(player) +
            QStringLiteral(")"),
        ShortAddress(address) + QStringLiteral(" (") + ColourNamesEn[player] + QStringLiteral(") to play")};
}

Bilingual RemoteVictory(int winner, const QString& address) {
    return {
        ShortAddress(address) + QStringLiteral(" (") + CapitalisedFr(winner) + QStringLiteral(") a gagné."),
        ShortAddress(address) + QStringLiteral(" (") + ColourNamesEn[winner] + QStringLiteral(") has won.")};
}

Bilingual RemoteLeft(int player) {
    return {CapitalisedFr(player) + QStringLiteral(" a quitté la partie : on l'attend"),
            ColourNamesEn[player] + QStringLiteral(" has left: waiting")};
}

Bilingual RemoteBack(int player) {
    return {CapitalisedFr(player) + QStringLiteral(" est revenu."),
            ColourNamesEn[player] + QStringLiteral(" is back.")};
}

// BoardWindow::Cancel shows this and returns at once when the seat players do not allow Cancel, so
// no thinking is stopped and no move is taken back.
Bilingual NoCancelAcrossMachines() {
    return {QStringLiteral("Une partie à distance ne s'annule pas."),
            QStringLiteral("A game across machines has no Cancel.")};
}

Bilingual SpectatorInvited(const QString& address) {
    return {ShortAddress(address) + QStringLiteral(" est invité à regarder."),
            ShortAddress(address) + QStringLiteral(" is invited to watch.")};
}

Bilingual OnlyTheMakerInvites() {
    return {QStringLiteral("Seul le créateur de la partie invite."),
            QStringLiteral("Only the game's maker invites.")};
}

Bilingual YouPlay(const std::vector<int>& players) {
    // A player without a colour is a spectator. Without this branch the list of names would be
    // empty and the sentence would have no object.
    if (players.empty()) {
        return {QStringLiteral("Vous regardez la partie."), QStringLiteral("You are watching the game.")};
    }
    return {QStringLiteral("Vous jouez ") + NameList(players, ColourNamesFr, QStringLiteral(" et ")) +
                QStringLiteral("."),
            QStringLiteral("You play ") + NameList(players, ColourNamesEn, QStringLiteral(" and ")) +
                QStringLiteral(".")};
}

// The key's letter is part of the text in both languages, so a change of key has to be made in
// both.
Bilingual HandOverHint(int player) {
    return {QStringLiteral("C : l'ordinateur joue pour ") + ColourNamesFr[player] + QStringLiteral("."),
            QStringLiteral("C: the computer plays for ") + ColourNamesEn[player] + QStringLiteral(".")};
}

// Builds finished samples, not templates, so a layout test measures real widths with the longest
// colour names and a shortened address in place.
std::vector<Bilingual> All() {
    // The empty braces give YouPlay an empty list, hence the spectator's sentence; the three
    // colours give its form with both a comma and a final "and".
    std::vector<Bilingual> all{
        CannotBeMoved(),          PlanetSelected(),
        CentresShown(),           DestinationsShown(),
        RefusedDestination(),     ChooseEjectionPoint(),
        RefusedEjectionPoint(),   Draw(),
        SelectFirstForCentres(),  SelectFirstForDestinations(),
        PressEscapeAgain(),       ComputersWaiting(),
        NoCancelAcrossMachines(), YouPlay({}),
        YouPlay({1, 3, 4}),       SpectatorInvited(QStringLiteral("someone.with.a.long.name@example.org")),
        OnlyTheMakerInvites()};
    // Starts at 1 because players are numbered from 1; entry 0 of the colour tables is no player.
    for (int player = 1; player <= kColourCount; ++player) {
        all.push_back(TurnPrompt(player));
        all.push_back(ComputerThinking(player));
        all.push_back(RemoteTurn(player, QStringLiteral("someone.with.a.long.name@example.org")));
        all.push_back(RemoteVictory(player, QStringLiteral("someone.with.a.long.name@example.org")));
        all.push_back(RemoteLeft(player));
        all.push_back(HandOverHint(player));
        all.push_back(RemoteBack(player));
        all.push_back(YouPlay({player}));
        all.push_back(Victory(player));
        all.push_back(ComputerVictory(player, 5));
        all.push_back(PlayAgain(player));
        // The longest lists of players passed over: one, the mover with the next, and three of four.
        for (int other = 1; other <= kColourCount; ++other) {
            // The mover can move, so he is never among those passed over.
            if (other == player) {
                continue;
            }
            // The second line depends on who plays the mover's colour, a person or the computer,
            // so every list is built with both. Braces around player numbers make a list of those
            // players, not a list of that length.
            for (const Bilingual& next : {TurnPrompt(player), ComputerThinking(player)}) {
                all.push_back(CannotPlay({other}, next));
                // Ordered choices, not sets: with player 1 to move and 2 passed over first, the
                // lists are 2; 2, 3; 2, 3, 4; 2, 4; and 2, 4, 3. Order matters because it decides
                // which name stands next to the "and".
                for (int third = 1; third <= kColourCount; ++third) {
                    if (third != player && third != other) {
                        all.push_back(CannotPlay({other, third}, next));
                        for (int fourth = 1; fourth <= kColourCount; ++fourth) {
                            if (fourth != player && fourth != other && fourth != third) {
                                all.push_back(CannotPlay({other, third, fourth}, next));
                            }
                        }
                    }
                }
            }
        }
    }
    return all;
}

}  // namespace orbellis::board_messages
