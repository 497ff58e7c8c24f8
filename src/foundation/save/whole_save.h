#pragma once

#include <optional>

#include "foundation/save/save_value.h"

/// Every entry as it stands, delayed writes included and damaged entries left out. Nothing when one cannot be read just
/// now, since a copy without it would pass for complete.
std::optional<SaveEntries> ReadWholeSave();

/// Makes these entries the whole save and drops its dependents (`SaveBound`). On failure nothing has changed.
bool ReplaceWholeSave(const SaveEntries& entries);
