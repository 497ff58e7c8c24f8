#pragma once

#include <functional>

/// Takes leave of the battle for one of the story scenes: the banner and the music go, the stage loop notes the time,
/// and the screen fades out. `changeScene` runs once it is dark.
void LeaveBattle(std::function<void()> changeScene);
