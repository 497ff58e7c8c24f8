#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/panels/panel_manager.h"

class AttentionBadge;
class LaboPanel;
class LaboTile;

/// The Labo, the last panel of the menu bar: a hub with a tile for each further feature. It also keeps the attention
/// mark of its button, which shows while any feature gives a reason.
class LaboManager final : public PanelManager<LaboManager, LaboPanel> {
public:
    LaboManager();

    /// One of "quest_normal", "quest_hard", "bounty", "material_mining", "omamori", "dictionary", "tournament", "bbs"
    /// and "story_maker".
    LaboTile& Tile(std::string_view buttonName);
    /// A tap on that tile; nothing for another name.
    void OnLaboButtonClick(std::string_view buttonName);
    bool IsLaboAvailable() const;

    void AddButtonMarkDispFlag(const std::string& reason);
    void RemoveButtonMarkDispFlag(const std::string& reason);
    /// Sets a tile's mark, and gives or withdraws that reason along with it.
    void MarkTile(std::string_view buttonName, const std::string& reason, bool isOn);

private:
    void OnCreate() override;
    void UpdateMenuButtonMark();

    /// The mark on the Labo's button of the menu bar.
    Handle<AttentionBadge> buttonMarkImageObj;
    std::set<std::string> buttonMarkDispFlagList;
};
