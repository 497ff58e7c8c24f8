#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/routines/routine.h"
#include "engine/scene/singleton_component.h"

/// Saves the screen as a PNG file in the data folder. Each capture replaces the last of its kind.
class ScreenShot final : public SingletonComponent<ScreenShot, Lifetime::Run> {
public:
    /// Nothing when the file could not be made in time.
    using Callback = std::function<void(const std::optional<std::filesystem::path>& file)>;

    void Take(Callback callback);
    /// The area is in canvas units.
    void TakeRect(const Rect& area, Callback callback);

private:
    Routine Capture(Rect area, std::string fileName, Seconds patience, Callback callback);
};
