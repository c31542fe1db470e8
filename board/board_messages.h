// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the board window's panel, in both languages, in one place: the turn controller shows
// them and the tests lay them out.
#pragma once

#include <vector>

#include "platform/bilingual.h"

namespace orbellis::board_messages {

Bilingual TurnPrompt(int player);
Bilingual CannotBeMoved();
Bilingual PlanetSelected();
Bilingual CentresShown();
Bilingual DestinationsShown();
Bilingual RefusedDestination();
Bilingual ChooseEjectionPoint();
Bilingual RefusedEjectionPoint();
// The players passed over because they cannot move, in the order they were tried, then what the one to move
// is told (his turn prompt, or that the computer is thinking for him).
Bilingual CannotPlay(const std::vector<int>& passedOver, const Bilingual& next);
// The turn of a colour the computer plays.
Bilingual ComputerThinking(int player);
// The move the computer would play for a person, shown without playing it.
Bilingual Hint();
// Nobody can move any more: the game is over without a winner.
Bilingual Draw();
// A person's victory.
Bilingual Victory(int winner);
// The victory of a colour the computer played.
Bilingual ComputerVictory(int winner, int level);
// Cancel in a game that no person plays: the computers wait until they are let go on.
Bilingual ComputersWaiting();
Bilingual PlayAgain(int player);
Bilingual SelectFirstForCentres();
Bilingual SelectFirstForDestinations();
// Said once a game, after what the panel says, when the game in play could not be saved.
Bilingual CannotSave();
// Said once a game, after what the panel says, when another Orbellis keeps the game in play.
Bilingual SavedByAnother();
// The first Escape on the board: a second one soon after leaves the game.
Bilingual PressEscapeAgain();

// A game across machines: the turn and the victory of a colour a friend plays from another machine, known by
// their address (a long one shortened), that friend gone and awaited, and Cancel, which such a game has not.
Bilingual RemoteTurn(int player, const QString& address);
Bilingual RemoteVictory(int winner, const QString& address);
Bilingual RemoteLeft(int player);
Bilingual RemoteBack(int player);
Bilingual NoCancelAcrossMachines();
// Said to the room's maker when a friend has left: the key that gives the colour to this machine's computer.
Bilingual HandOverHint(int player);
// A spectator invited from the board, and the answer to anyone but the game's maker, who alone invites.
Bilingual SpectatorInvited(const QString& address);
Bilingual OnlyTheMakerInvites();
// Said when a game across machines opens here: the colours this player plays, or that they watch.
Bilingual YouPlay(const std::vector<int>& players);

// Every message the panel can show, for every colour and every way players can be passed over.
std::vector<Bilingual> All();

}  // namespace orbellis::board_messages
