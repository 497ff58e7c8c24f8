#pragma once

/// For a routine to await before it opens a pop-up. Each pop-up pauses the stage as it opens, so those that are waiting
/// come one at a time.
struct FreeStage {
    bool IsDone() const;
};
