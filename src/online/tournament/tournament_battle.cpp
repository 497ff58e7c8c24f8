// The way into a tournament battle, with the magic that pays for it, and the way out.

#include <cmath>

#include "app/dialogs/purchase_menu_dialog.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_builder.h"
#include "collection/servant/servant_deck.h"
#include "engine/core/number_text.h"
#include "engine/scene/world.h"
#include "foundation/master/const_master.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_manager.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_dialogs.h"
#include "online/tournament/tournament_manager.h"
#include "online/tournament/tournament_master.h"
#include "online/tournament/tournament_view.h"
#include "quests/quest/special_battle.h"

namespace {

/// A refill this close to the round's end may come too late to be used.
constexpr int lateRefillSec = 300;
constexpr GameMoney::TYPE refillCurrency = GameMoney::TYPE::IAP_ITEM;

} // namespace

// With no power left the player is led to a refill instead; otherwise the dialog's choice of magic
// and boosters goes to `StartEnterStage`. The round on show must exist in the data, as its pointer
// is followed unchecked.
void TournamentManager::OnEnterButtonClick() {
    const TournamentData::RoundData& round = *Data().GetRoundData(_currentRoundId);
    if (round.GetCurrentPower() <= 0) return ShowLackOfPowerDialog(round);
    Spawn<TournamentPrepareDialog>(TournamentBonus(Master(), Data(), _currentRoundId))
        .Show(round.GetCurrentPower(), Master().booster_liimt, Data()._boosterCount,
              ServantDeck::GetCurrentDeckAllServantAttack(),
              Guard([this](int magic, int booster) { StartEnterStage(magic, booster); }));
}

// The cost doubles with the count: a base of 10 gives 10, 20, 40 and 80 for counts 0 to 3. The
// result is saturated because a large count would outgrow an int.
int TournamentManager::CalculateRecoveryCost(int count) {
    const int base = ConstMasterManager::Instance().GetInt("TOURNAMENT_LIFE_RECOVER_CRYSTAL_COST_BASE", 10);
    return SaturateToInt(std::ldexp(base, count));
}

void TournamentManager::ShowLackOfPowerDialog(const TournamentData::RoundData& roundData) {
    const int price = CalculateRecoveryCost(roundData._recoverCount);
    // With 300 seconds or more left the offer comes at once; with 299 a warning comes first and
    // leads to the same offer at the same price.
    if (roundData._dateTo - UnixNow() >= lateRefillSec) return OfferRecovery(price);
    MenuDialog::SimpleShow(Text("UI_DIALOG_WARNING_EVENT_LIFE_RECOVER"), MenuDialog::SIZE::NORMAL,
                           WhileOnShow([this, price] { OfferRecovery(price); }));
}

void TournamentManager::OfferRecovery(int price) {
    const Callback refill = WhileOnShow([this, price] {
        // The balance is checked at the moment of the refill; if it is short, neither power nor
        // money changes.
        if (GameMoney::Get(refillCurrency) < price) return;
        TournamentDataManager::Instance().RecoverPower(_currentTournamentId, _currentRoundId,
                                                       TournamentData::RoundData::GetMaxMagic());
        GameMoney::Use(price, refillCurrency);
    });
    const Callback redraw = WhileOnShow([this] { Panel().UpdatePower(_currentTournamentId, _currentRoundId); });
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text("UI_TOURNAMENT_RCOVER_BODY"), Text("UI_TOURNAMENT_RCOVER_BUTTON"))
        .SetPrice(price, refillCurrency)
        .Show([refill, redraw](bool confirmed) {
            // The refill comes before the redraw, so the panel shows the new power. It is redrawn
            // after a refusal too.
            if (confirmed) refill();
            redraw();
        });
}

bool TournamentManager::CheckEnterStage(int magic, int booster) const {
    const TournamentData::RoundData* round = Data().GetRoundData(_currentRoundId);
    // The missing round has to be ruled out before its fields are read. Block 0 means that none is
    // chosen, and a choice of 3 magic with 2 power left is turned down.
    return round && round->_selectedBlockId != 0 && round->GetCurrentPower() >= magic &&
           Data()._boosterCount >= booster;
}

void TournamentManager::StartEnterStage(int magic, int booster) {
    // The dialog may have stayed open past the end of the round, so the round and the player's
    // means are tested afresh.
    if (Data().GetCurrentRoundId() != _currentRoundId || !CheckEnterStage(magic, booster)) return;
    const TournamentBonus bonus(Master(), Data(), _currentRoundId);
    // The multiplier is worked out before the power is consumed and is stored with the battle, so
    // the time bonus is that of the moment of entry, however long the fight lasts.
    const TournamentStageState battle{_currentTournamentId, _currentRoundId,
                                      Data().GetRoundData(_currentRoundId)->_selectedBlockId, bonus.LeaderId(),
                                      bonus.Multiplier(magic, booster)};
    // The lambda holds copies and no `this`, so it does not need this manager to be there when it
    // runs. The battle's state is stored before the move, for `OnBattleFinished` to pick up.
    special_battle::FadeAndReload(STAGE_STATE_FLAG_NAME, [battle, magic, booster, dungeonId = Master().dungeon_id] {
        TournamentDataManager& records = TournamentDataManager::Instance();
        records.SetLastEnterTournamentId(battle.tournamentId);
        records.SetStageState(battle.tournamentId, battle.roundId, battle.selectedBlockId, battle.servantAssetId,
                              battle.scoreBonus);
        records.ConsumePowerAndBooster(battle.tournamentId, battle.roundId, magic, booster);
        DungeonManager::ExecMoveToDungeonForTournament(dungeonId);
    });
}

void TournamentManager::OnBattleFinished() {
    TournamentDataManager& records = TournamentDataManager::Instance();
    if (!records.IsDuringTournament()) return;
    const TournamentStageState battle = records.GetStageState();
    records.ResetStageStage();

    const std::vector<EnemyDamageRecord> damages = EnemyManager::Instance().GetEnemyDamageRecord();
    BigInt total = 0;
    for (const EnemyDamageRecord& damage : damages) total += damage.damageSum;
    const BigInt score = TournamentBonus::Score(total, battle.scoreBonus);
    // Counts how many whole times the raw damage, before the multiplier, covers
    // `TOURNAMENT_MAX_HP`: 2.5 times gives 2.
    const int stocks = (total / StageBuilder::TOURNAMENT_MAX_HP).ToInt();
    // Added before `round` is read, so that the score posted below already includes this battle.
    records.AddRoundScore(battle.tournamentId, battle.roundId, score);

    const auto showResult = [servantId = battle.servantAssetId, score, stocks] {
        Spawn<TournamentBattleResultDialog>().Show(servantId, score.ToString(), stocks,
                                                   [] { special_battle::FadeAndReload(STAGE_STATE_FLAG_NAME); });
    };
    // The round's total is what is sent, so a post that fails is made up for by the next.
    const TournamentData::RoundData& round =
        *records.GetTournamentData(battle.tournamentId).GetRoundData(battle.roundId);
    // The callback ignores whether the post went through: the damage record opens next, then the
    // result, then the scene reloads. It carries copies of `damages` and `showResult`, as this
    // method may have returned before the answer comes.
    RankingManager::SendRankingScore(
        RANKING_AND_BBS_TYPE, GetTypeId(battle.tournamentId, battle.roundId, round._selectedBlockId), round.score,
        round._recoverCount, [damages, showResult](bool) {
            DamageRankingMenuDialog& record = DamageRankingMenuDialog::CreateInstance();
            record.OpenInTurn([&record, damages, showResult] { record.Show(damages, showResult); });
        });
}
