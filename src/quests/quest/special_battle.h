#pragma once

#include <functional>
#include <string>

/// The way into and out of a battle that has a dungeon of its own, for quests and bounties alike.
namespace special_battle {

/// Freezes the fight under that pause reason, fades out, and reloads the battle scene. `onDark` runs just before the
/// reload, which is the time to move to another dungeon.
void FadeAndReload(const std::string& pauseReason, std::function<void()> onDark = {});

/// Puts the battle's name in the place of the menu bar, with an exit button ("#exit") if there is an action for it.
void ShowInfoBar(std::string title, std::function<void()> onExit = {});

} // namespace special_battle
