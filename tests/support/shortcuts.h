#pragma once

class TestServer;

// What journeys do to an open game, so that each can begin where its own subject does.

/// Leaves the save as the start, download and title screens would, unless they have.
void SkipFirstStart(TestServer& server);

/// Empties the calendar of events, whose effects and looks would change with the date. A journey may bring its own.
void CallOffEvents();
/// Keeps shut everything that opens by itself. A feature that adds such a thing adds a line here.
void SilencePopUps(TestServer& server);
