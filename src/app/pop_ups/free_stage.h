#pragma once

/// For a routine to await before it opens a pop-up. Each pop-up pauses the stage as it opens, so those that are waiting
/// come one at a time. None opens while the battle's check for new content is out either: a download would end the
/// scene, and the pop-up with it, unseen.
struct FreeStage {
    bool IsDone() const;
};
