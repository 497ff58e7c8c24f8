#include "battle/stage/battle_mode.h"

#include "engine/core/registry.h"

BattleHost& BattleHost::Instance() {
    return Shared<BattleHost>();
}

BattleMode BattleHost::CurrentMode() const {
    // TODO(quests): during a quest its kind and HardQuestManager's seconds; during a bounty its rival and seconds.
    // TODO(online): during a tournament battle, its servant and that servant's name.
    return {};
}

void BattleHost::OnQuestClear() {
    // TODO(quests): QuestManager::OnQuestClear.
}

void BattleHost::OnQuestFailure() {
    // TODO(quests): QuestManager::OnQuestFailure.
}

void BattleHost::OnBountyBattleWon(float) {
    // TODO(quests): BountyManager::OnBountyBattleWon.
}

void BattleHost::OnBountyBattleLose(const BigInt&, int) {
    // TODO(quests): BountyManager::OnBountyBattleLose.
}

void BattleHost::OnTournamentBattleFinished() {
    // TODO(online): TournamentManager::OnBattleFinished.
}
