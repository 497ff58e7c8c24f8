// The stage loop played on paper, to see how far a save gets and how long that takes.

#include <vector>

#include <fmt/ranges.h>

#include "app/dialogs/dialog.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/player/player_status_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_deck.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/settings.h"
#include "foundation/wallet/game_money.h"

namespace {

using Log = std::vector<std::string>;

constexpr int ballsPerSecond = 1;
constexpr int bossBallsPerSecond = 3;
constexpr const char* separator = "--------";

// An average ball, weighted by how often normal and critical balls appear, times the balls per
// second, plus the servants. With 10 damage at weight 9 and 50 at weight 1, a ball counts (90 +
// 50) / 10 = 14, so a boss takes 42 a second from the player and other enemies 14.
BigInt DamagePerSecond(const StageData& record, Log& log) {
    // Must come first: level-ups since the last stage would otherwise be missing from the numbers
    // read below.
    StatusManager::Instance().UpdateStatus();
    const Status& status = StatusManager::Instance().GetStatus();
    const BigInt ball = (status.playerNormalDamage * status.ballNormalPopWeight +
                         status.playerCriticalDamage * status.ballCriticalPopWeight) /
                        (status.ballNormalPopWeight + status.ballCriticalPopWeight);
    const bool isMetal = record.enemyType == EnemyType::metal;
    // Strength does not matter against metal. The player counts as 1 a second and the servants as
    // their number of balls, as if each ball took one HP.
    const BigInt player =
        isMetal ? 1 : ball * (record.enemyType == EnemyType::boss ? bossBallsPerSecond : ballsPerSecond);
    const BigInt servants = isMetal ? BigInt(SaturateToInt(ServantDeck::GetServantBallPerSec()))
                                    : ServantDeck::GetServantDamagePerSec(true);
    log.push_back(fmt::format("player {}/s, servants {}/s", player, servants));
    return player + servants;
}

// Pays into the player's real wallet, not into a tally for the log, so a simulated run leaves its
// earnings behind.
void PayKill(const StageData& record, const BigInt& seconds, Log& log) {
    const StatusManager& status = StatusManager::Instance();
    const BigInt coins = status.GetEnemyRewardMoneyPerCoin(record.moneyPerCoin, record.enemyType) * record.enemyCoin;
    const int relics = status.GetEnemyRewardRelic(record.enemyRelic, record.enemyType);
    GameMoney::Add(coins, GameMoney::TYPE::MONEY);
    if (relics > 0) GameMoney::Add(relics, GameMoney::TYPE::RELIC);
    log.push_back(fmt::format("stage {}: {} s, {} coins, {} relics", record.stage, seconds, coins, relics));
}

std::string LevelLines() {
    return fmt::to_string(fmt::join(PlayerStatusManager::DebugGetAllLvTextList(), "\n"));
}

} // namespace

// Wins stage after stage on the live save until one is lost or the dungeon's last is cleared, then
// writes the log and shows the result. Progress, wallet and levels all stay changed.
void StageManager::DebugProgressStage() {
    if (!Define::DEBUG_MODE() || !currentStageData || isClearAllStage) return;
    // GetCurrentStage counts cleared stages, so the one being fought is the next.
    const int startStage = GlobalSaveDataManager::GetCurrentStage() + 1;
    Log log{fmt::format("from stage {}, at {} balls/s and {} against bosses", startStage, ballsPerSecond,
                        bossBallsPerSecond),
            LevelLines(), separator};
    std::int64_t totalSec = 0;

    for (;;) {
        const StageData record = *currentStageData;
        if (record.enemyType != EnemyType::normal) log.push_back(fmt::format("★★{}★★", EnumName(record.enemyType)));
        const BigInt damage = DamagePerSecond(record, log);
        // What a full time limit would leave. With 1000 HP, 30 damage a second and 30 seconds, 100
        // remain and a boss is lost at 10%.
        const BigInt hpLeft = record.enemyHp - damage * record.limitSec;
        // Only bosses lose to the clock, and exactly 0 left still counts as lost. Without any
        // damage every kind ends the run here, which also keeps the division below from dividing
        // by zero.
        if (damage <= 0 || (record.enemyType == EnemyType::boss && hpLeft >= 0)) {
            log.push_back(
                fmt::format("lost stage {} with {}% of its HP left", record.stage, hpLeft * 100 / record.enemyHp));
            break;
        }
        // A kill takes at least one second: 100 HP against 250 damage still adds 1 to the play
        // time.
        const BigInt seconds = std::max(record.enemyHp / damage, BigInt(1));
        PayKill(record, seconds, log);
        totalSec += seconds.ToInt();

        // Has to precede the lookup of the next stage, which is derived from this count.
        GlobalSaveDataManager::ProgressCurrentStage();
        if (record.stage >= DungeonManager::Instance().GetCurrentDungeonMaxStage()) {
            ClearCurrentStageData();
            break;
        }
        currentStageData = GetNewStageData(GlobalSaveDataManager::GetCurrentStage() + 1);
        StageDataStore::SetCurrentStageData(*currentStageData);
        // Levels rise between stages, so the next pass already fights with them.
        for (std::string& line : PlayerStatusManager::DebugAutoLvUp()) log.push_back(std::move(line));
        log.emplace_back(separator);
    }
    bossCountdown.RunOut();

    // Hours, minutes and seconds are split from the total: 3725 becomes 01:02:05.
    const std::string result = fmt::format("★ Result ★\nstages {} to {}\nplay time {:02}:{:02}:{:02}\n{}", startStage,
                                           GlobalSaveDataManager::GetCurrentStage() + 1, totalSec / 3600,
                                           totalSec % 3600 / 60, totalSec % 60, LevelLines());
    const std::filesystem::path file = Settings::Instance().dataFolder / "AutoProgressLog.txt";
    WriteFile(file, fmt::format("{}\n{}\n{}\n", fmt::join(log, "\n"), separator, result));
    Dialog::ShowTitleDialog(result + "\n" + file.string());
    // The open scene was built before the run changed the save, so it is loaded again.
    World::Instance().LoadScene(World::Instance().SceneName());
}
