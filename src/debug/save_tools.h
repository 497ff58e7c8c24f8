#pragma once

#include <string>

/// What the developer menus do to the save as a whole. Each change is made between two scenes, since a scene's managers
/// write to the save as they end.
namespace save_tools {

/// Replaces the save with that data set, and opens the battle once the content that it needs is there.
void LoadDataSet(std::string setName);
/// Opens the battle at the stage that players know by this number.
void GoToStage(int stage);
/// Wipes the save and begins a first run.
void ResetAll();

/// Asks for a key and a type, and shows the value. It never writes.
void ShowLocalData();

} // namespace save_tools
