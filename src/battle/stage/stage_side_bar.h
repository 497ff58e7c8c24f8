#pragma once

#include <string>
#include <string_view>

#include "engine/scene/singleton_component.h"

class Grid;
class Button;

/// The picture buttons down the left edge of the battle, for offers that come and go. Inactive ones leave no gap.
class StageSideBar final : public SingletonComponent<StageSideBar> {
public:
    /// The button is inactive at first.
    Button& AddButton(std::string name, std::string_view picture, std::string caption);
    /// How far in from the left edge the buttons reach, in canvas units; 0 while none is on. A panel over the battle
    /// keeps beyond it.
    float Reach() const;

private:
    void OnCreate() override;

    Handle<Grid> column;
};
