#pragma once

/// Gives the platform's stand-ins the game's texts and the places for their files. Call it once `Settings` is filled.
void InstallPlatformHost();
