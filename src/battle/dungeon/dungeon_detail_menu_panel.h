#pragma once

#include <string>
#include <vector>

#include "app/panels/menu_panel.h"
#include "battle/dungeon/dungeon_containers.h"

/// Describes a dungeon: its special effect, what can be grown in it, and its rewards stage by stage. The game's one
/// dungeon has none of these, so nothing opens it.
class DungeonDetailMenuPanel final : public MenuPanel {
public:
    DungeonDetailMenuPanel();

    void SetDungeonTitleText(std::string text) { SetTitle(std::move(text)); }
    void SetSpEffectText(std::string text) { spEffectText->SetText(std::move(text)); }

    void InitGrowStatusContainer(int count);
    const std::vector<Handle<DungeonGrowStatusContainer>>& GetGrowStatusContainerList() const { return growRows; }
    void DeleteGrowStatusContainer();

    void InitRewardContainer(const std::vector<const StageRewardMaster*>& rewards);
    const std::vector<Handle<DungeonRewardContainer>>& GetRewardContainerList() const { return rewardRows; }
    void DeleteRewardContainer();

private:
    Handle<Label> spEffectText;
    Handle<Box> growArea;
    Handle<Label> growPlaceholder;
    std::vector<Handle<DungeonGrowStatusContainer>> growRows;
    Handle<Box> rewardArea;
    Handle<Label> rewardPlaceholder;
    std::vector<Handle<DungeonRewardContainer>> rewardRows;
};
