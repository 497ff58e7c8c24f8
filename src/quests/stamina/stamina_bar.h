#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "quests/stamina/stamina.h"

/// The head of a menu that costs stamina: a heart per unit, the count, and the time to the next. It keeps itself up to
/// date while it shows.
class StaminaBar final : public Widget {
public:
    explicit StaminaBar(Stamina stamina);

    void UpdateMenuLifeText();

private:
    void OnCreate() override { UpdateMenuLifeText(); }
    void LateUpdate() override { UpdateMenuLifeText(); }

    Stamina stamina;
    std::vector<Handle<Image>> hearts;
    Handle<Label> lifeText;
    Handle<Label> recoverText;
};

/// Tells the owner of a stamina when its count may have changed, to redraw its tile in the Labo: at the start, after
/// each use, purchase and recovery, and on return from the background.
///
///     Spawn().Attach<StaminaWatch>(stamina, Guard([this] { UpdateButtonMarkState(); }));
class StaminaWatch final : public Component {
public:
    StaminaWatch(Stamina stamina, std::function<void()> onChange)
        : stamina(std::move(stamina)), onChange(std::move(onChange)) {}

private:
    void OnStart() override;
    void OnResume() override { onChange(); }
    Routine Watch();

    Stamina stamina;
    std::function<void()> onChange;
};
