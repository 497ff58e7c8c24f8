#include "battle/stage/battle_mode.h"

#include "engine/core/registry.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/quest/quest_manager.h"

BattleHost& BattleHost::Instance() {
    return Shared<BattleHost>();
}

BattleMode BattleHost::CurrentMode() const {
    if (QuestManager::IsDuringQuest()) {
        if (QuestManager::GetCurrentQuestType() != QuestMaster::hard) return {BattleMode::Kind::Quest};
        return {BattleMode::Kind::HardQuest, static_cast<int>(HardQuestManager::GetQuestSec())};
    }
    if (std::optional<BattleMode> bounty = BountyHunt::CurrentBattleMode()) return *bounty;
    // TODO(online): during a tournament battle, its servant and that servant's name.
    return {};
}

void BattleHost::OnQuestClear() {
    QuestManager::Instance().OnQuestClear();
}

void BattleHost::OnQuestFailure() {
    QuestManager::Instance().OnQuestFailure();
}

void BattleHost::OnBountyBattleWon(float secondsTaken) {
    BountyManager::Instance().OnBountyBattleWon(secondsTaken);
}

void BattleHost::OnBountyBattleLose(const BigInt& remainingHp, int battleSeconds) {
    BountyManager::Instance().OnBountyBattleLose(remainingHp, battleSeconds);
}

void BattleHost::OnTournamentBattleFinished() {
    // TODO(online): TournamentManager::OnBattleFinished.
}
