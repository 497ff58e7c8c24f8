#pragma once

/// Tells the back key what to close in each scene.
void RegisterBackKeyChains();
