#pragma once

#include <string>

class Driver;

// Whether a player who backs out of everything gets the battle back: nothing left to pause its clock or to switch off
// its input. Journeys that do odd things to the game end with this.

bool IsTheBattleFree();
/// What holds the battle, for a failure's message.
std::string HeldReasons();

/// Closes whatever is open, as a player would: the way out of a dialog first, the back key otherwise. Away from the
/// battle it starts the game there again.
void CloseSomething(Driver& driver);

/// Backs out of whatever is open and gives the battle time to take up again: intros, cut-ins and other passing
/// animations hold the stage for a while of their own. A failure restarts the game, so that a run goes on.
void ExpectTheBattleGoesOn(Driver& driver);
