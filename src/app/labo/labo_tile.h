#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/widgets/marks.h"

/// A feature's place in the Labo: its picture, its name and a line about it. The feature makes it live:
///
///     LaboTile& tile = LaboManager::Instance().Tile("bounty");
///     tile.Connect(*this, [this] { ShowMenuPanel(); });
///     tile.Mark().SetCount(stamina);
class LaboTile final : public Button {
public:
    /// Journeys find it under that name, as "#bounty".
    LaboTile(std::string_view buttonName, Color glowColor);

    /// What a tap does. The tile is greyed until it has an action.
    void Connect(Behaviour& owner, std::function<void()> open);
    void Open();

    /// A dot or a counter on its corner.
    AttentionBadge& Mark() { return *mark; }
    /// A ribbon across the picture, such as "Now on"; none for the empty text.
    void SetRibbon(std::string text);
    /// Takes the place of the description, unless empty: the time left, say.
    void SetStatusText(std::string text);
    /// Padlocks the tile and says what opens it; the empty text unlocks it.
    void SetLockedText(std::string text);
    /// Says from which stage the feature may be entered while the best stage is below it; 0 says nothing. The tile
    /// stays open to look inside, and reads the best stage whenever it comes into view, as that grows in play.
    void SetOpeningStage(int stage);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    std::function<void()> action;
    std::string description;
    std::string status;
    std::string lockedText;
    int openingStage = 0;

    Handle<Widget> light;
    Handle<Image> picture;
    Handle<Image> padlock;
    Handle<Label> ribbon;
    Handle<Label> note;
    Handle<AttentionBadge> mark;
};
