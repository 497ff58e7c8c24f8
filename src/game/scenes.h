#pragma once

/// Tells the world how each of the game's scenes is assembled.
void RegisterScenes();

/// The battle scene.
void AssembleStageScene();
