#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"

struct EnemyDamageRecord;
struct RankingRewardTableMaster;
struct UserEquipData;
struct UserRankingData;

/// Another player's public profile and deck.
class RankingDetailMenuDialog final : public MenuDialog {
public:
    RankingDetailMenuDialog();
    static RankingDetailMenuDialog& CreateInstance() { return Spawn<RankingDetailMenuDialog>(); }

    void Show(const UserRankingData& userRankingData);

private:
    void AddEquip(const UserEquipData& equip);
    static void OnServantButtonClick(int id, int lv);
    static void OnArtifactButtonClick(int id, int lv);

    Handle<Grid> servantArea;
    Handle<Grid> artifactArea;
    Handle<Label> deckAttackText;
    Handle<Box> artifactBonus;
    Handle<Label> artifactBonusText;
};

/// What each tier of ranks is paid.
class RankingRewardMenuDialog final : public MenuDialog {
public:
    static RankingRewardMenuDialog& CreateInstance() { return Spawn<RankingRewardMenuDialog>(); }

    void Show(int rankingRewardTableId, std::string titleString, std::string descString);
    static std::string GetRankTextString(const RankingRewardTableMaster& tier);
};

/// Who dealt how much of a timed battle's damage.
class DamageRankingMenuDialog final : public MenuDialog {
public:
    DamageRankingMenuDialog();
    static DamageRankingMenuDialog& CreateInstance() { return Spawn<DamageRankingMenuDialog>(); }

    /// The records come largest first. The callback runs whichever way the dialog is closed.
    void Show(const std::vector<EnemyDamageRecord>& records, std::function<void()> callback);
};
