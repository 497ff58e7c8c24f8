#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "app/rewards/resource_container.h"

/// Celebrates what the player has just been given; it grants nothing itself. Its callback runs exactly once, however
/// it is closed. For a bundle of the table, `ResourceTableMasterManager::ExecGetResource` grants and shows in one.
class RewardMenuDialog : public MenuDialog {
public:
    RewardMenuDialog();
    static RewardMenuDialog& CreateInstance() { return Spawn<RewardMenuDialog>(); }

    /// Each adds to what is there.
    RewardMenuDialog& SetRewardList(const std::vector<ResourceTableMaster>& rows);
    RewardMenuDialog& SetResourceDataList(const std::vector<ResourceData>& entries);
    RewardMenuDialog& AddRewardServant(int servantId);
    RewardMenuDialog& AddRewardArtifact(int artifactId);
    RewardMenuDialog& AddRewardMaterial(int materialId, int count);
    RewardMenuDialog& AddRewardGameMoney(GameMoney::TYPE currency, const BigInt& amount);
    /// An empty title stands for the usual one.
    RewardMenuDialog& SetTitleText(std::string title);

    /// Adds an OK button, unless a subclass has added buttons of its own.
    void Show(std::function<void()> callback = {});
    /// For rewards that arrive by themselves: it shows, with its sound and sparkle, once its turn comes.
    void ShowInTurn(std::function<void()> callback = {});
    bool Hide() override;

private:
    ResourceContainer& AddReward();
    void Celebrate();

    Handle<Grid> rewardObjNode;
    Handle<Box> titleContent;
};
