// The effects that skills and items fire once.

#include "app/dialogs/menu_dialog.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/prestige/prestage_record.h"
#include "battle/skill/skill_manager.h"
#include "battle/stage/stage_data.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_manager.h"
#include "foundation/master/text.h"
#include "foundation/wallet/game_money.h"

namespace {

// Turns a one-shot effect into a call on whichever manager owns the thing it changes, and keeps no
// state of its own. ExecEffect first resolves the argument for the skill that fired, then picks
// the call by type. PayCoins prices coins at the current stage's rate and adds the sum straight to
// the wallet, so 5 coins at 200 each pay 1000; without a stored stage it pays 0 and still shows
// its dialog.
void PayCoins(int count) {
    const std::optional<StageData> stage = StageDataStore::GetCurrentStageData();
    const BigInt money = stage ? stage->moneyPerCoin * count : 0;
    GameMoney::Add(money, GameMoney::TYPE::MONEY);
    MenuDialog::SimpleShow(Text("UI_DIALOG_ITEM_USE_COIN_GET", money.ToString()));
}

} // namespace

void StatusManager::ExecEffect(const EffectData& effectData, int skillId) {
    // Resolved once for every type, though its meaning changes with the case: a number of coins
    // for money, an input to the damage for the two damage types, and unused where the call takes
    // no argument.
    const int per = GetExecArg(effectData, skillId);
    switch (effectData.effect_type) {
    case EffectType::EXEC_SERVANT_ALL_ATTACK: ServantManager::Instance().ExecAllServantAttack(); break;
    case EffectType::EXEC_KILL_ENEMY: EnemyManager::Instance().ForceKillEnemey(); break;
    case EffectType::EXEC_HP_PER_DAMAGE:
        // Both damage types land through OnDamageHit and differ in where the amount comes from,
        // here the enemy's HP and below GetExecPerDamage, and in the kind of hit they report.
        EnemyManager::Instance().OnDamageHit(EnemyManager::Instance().GetEnemyPerHp(per), EnemyManager::SKILL_PER,
                                             "hit_critical");
        break;
    case EffectType::EXEC_PER_DAMAGE:
        EnemyManager::Instance().OnDamageHit(GetExecPerDamage(per), EnemyManager::SKILL_NORMAL, "hit_critical");
        break;
    case EffectType::EXEC_MONEY_GET: PayCoins(per); break;
    case EffectType::EXEC_CHANGE_BALL_TO_CRITICAL_BALL: PopManager::Instance().ChangeBallToCriticalBall(per); break;
    case EffectType::EXEC_CHANGE_COIN_TO_CRITICAL_BALL: PopManager::Instance().ChangeCoinToCriticalBall(per); break;
    case EffectType::EXEC_POP_VIDEO_BOX: PopManager::Instance().ForcePopVideoBox("normal"); break;
    case EffectType::EXEC_POP_INTERSTITIAL_BOX: PopManager::Instance().PopInterstitialBox(); break;
    case EffectType::EXEC_ALL_SKILL_RECOVER:
        SkillManager::Instance().RecoverAllSkillChargeSec();
        MenuDialog::SimpleShow(Text("UI_DIALOG_ITEM_USE_SKILL_RECOVER"));
        break;
    case EffectType::EXEC_PRESTAGE_TIME_RECOVER: PrestageRecord::ForceResetLastPrestageDate(); break;
    // Types that are not fired once pass through without effect, so a caller need not sort them
    // out beforehand.
    default: break;
    }
}
