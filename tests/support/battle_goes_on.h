#pragma once

#include <random>
#include <string>

class Driver;

// Whether a player who backs out of everything gets the battle back: nothing left to pause its clock or to switch off
// its input. Journeys that do odd things to the game end with this.

bool IsTheBattleFree();
/// What holds the battle, for a failure's message.
std::string HeldReasons();

/// Takes the download that the game offers, if it offers one: stamps have no pictures without theirs, and a journey
/// would fail on the misses.
bool AcceptADownload(Driver& driver);
/// Taps something that a finger could reach now, chosen at random; waits a little where there is nothing.
void TapSomething(Driver& driver, std::mt19937& random);

/// Closes whatever is open, as a player would: the way out of a dialog first, the back key otherwise, and now and then
/// whatever is at hand, since some choices have no way out but to choose. Away from the battle it takes the way in.
void CloseSomething(Driver& driver, int tries, std::mt19937& random);

/// Backs out of whatever is open and gives the battle time to take up again: intros, cut-ins and other passing
/// animations hold the stage for a while of their own. A failure restarts the game, so that a run goes on.
void ExpectTheBattleGoesOn(Driver& driver, std::mt19937& random);
/// The same with a fixed seed, for journeys that play no random moves of their own.
void ExpectTheBattleGoesOn(Driver& driver);
