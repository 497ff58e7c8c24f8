#pragma once

#include <string_view>

#include "engine/core/geometry.h"

class Driver;

// What journeys do on the battle's playfield.

/// How many things with that tag lie on the field: "ball_normal", "coin_s", "ad_box_share".
int CountOnField(std::string_view tag);
/// Of both kinds.
int BallsOnField();

/// Draws a finger once along the bottom of the pile.
void SweepBalls(Driver& driver);
/// Sweeps until an enemy dies, and returns in the frame of the kill or, at worst, a few balls later.
void SweepUntilKill(Driver& driver);

/// Waits for the box with that tag to come to rest, and presses it.
void PressBox(Driver& driver, std::string_view tag);
/// Waits until every pickup has reached its counter.
void WaitForPickups(Driver& driver);
