/*
 * Decides which battle is on by asking quests, then bounties, then tournaments, and forwards each
 * outcome to the manager that owns it. The host keeps no state of its own, so CurrentMode reflects
 * the owners at the moment of the call.
 */
#include "battle/stage/battle_mode.h"

#include "engine/core/registry.h"
#include "foundation/master/string_master.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_manager.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/quest/quest_manager.h"

BattleHost& BattleHost::Instance() {
    return Shared<BattleHost>();
}

BattleMode BattleHost::CurrentMode() const {
    // The order is the priority: a running quest hides a bounty or a tournament. Only a hard quest
    // brings a length; any other leaves `seconds` at 0.
    if (QuestManager::IsDuringQuest()) {
        if (QuestManager::GetCurrentQuestType() != QuestMaster::hard) return {BattleMode::Kind::Quest};
        return {BattleMode::Kind::HardQuest, static_cast<int>(HardQuestManager::GetQuestSec())};
    }
    if (std::optional<BattleMode> bounty = BountyHunt::CurrentBattleMode()) return *bounty;
    if (const TournamentDataManager& tournament = TournamentDataManager::Instance(); tournament.IsDuringTournament()) {
        const int servantId = tournament.GetStageState().servantAssetId;
        // The 0 is `seconds`, which a tournament does not set; the rival's HP stays at its default
        // too.
        return {BattleMode::Kind::Tournament,
                0,
                {.name = StringMasterManager::GetServantName(servantId), .servantId = servantId}};
    }
    // Nobody claimed the battle, so the defaults make it a dungeon.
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
    TournamentManager::OnBattleFinished();
}
