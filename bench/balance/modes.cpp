// The player's side of the quests, the hard quest, bounties and tournaments: it goes in when it has the stamina, plays
// the battle as it plays the descent, and notes how far it got.

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "balance/player.h"
#include "battle/clock/stage_timer.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/boss_master.h"
#include "battle/stage/stage_manager.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/tournament/tournament_data_manager.h"
#include "online/tournament/tournament_master.h"
#include "quests/bounty/bounty_hunt.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/quest/quest_manager.h"
#include "quests/quest/quest_master.h"

namespace {

using Progress = GlobalSaveDataManager;

constexpr int questLevels = 5;
/// The dungeons of the normal quests, one a level.
int QuestDungeon(int questId, int level) {
    return 1100 + questId * 10 + level;
}
/// More than the tournament's entry dialog takes of magic or boosters.
constexpr int mostPluses = 10;
/// Longer than any battle of these modes with its dialogs: a try that lasts longer has lost its way.
constexpr Seconds longestTry = 3min;

std::optional<BigInt> Read(const std::string& score) {
    return BigInt::Parse(score);
}

double Ratio(const BigInt& part, const BigInt& whole) {
    if (whole <= 0) return 0;
    // A thousandth is as fine as the table needs.
    return (part * 1000 / whole).ToDouble() / 1000;
}

bool Within(const std::vector<std::string>& owners, std::string_view owner) {
    return std::ranges::find(owners, owner) != owners.end();
}

} // namespace

struct BalancePlayer::Fought {
    /// An enemy: its HP at the start and the least that was seen left of it.
    struct Sighting {
        BigInt hp;
        BigInt left;
    };
    /// By stage, or floor.
    std::map<int, Sighting> enemies;
    /// On the battle's clock, when it was last seen running.
    double secondsLeft = 0;
    /// False when something else answered the tap that was to start it.
    bool entered = false;
};

bool BalancePlayer::InMode() const {
    if (!IsRunning()) return false;
    const BattleMode& mode = StageManager::Instance().Mode();
    return mode.IsQuest() || mode.IsBounty() || mode.IsTournament();
}

void BalancePlayer::PlayModes() {
    const Seconds start = active;
    for (bool (BalancePlayer::*mode)() : {&BalancePlayer::TryNormalQuest, &BalancePlayer::TryHardQuest,
                                          &BalancePlayer::TryBounty, &BalancePlayer::TryTournament}) {
        if (!IsRunning() || !AtBattle()) break;
        (this->*mode)();
        Leave();
    }
    // What the modes took is not the descent's: a run is not stalled by the time spent in them.
    const Seconds spent = active - start;
    lastProgress += spent;
    paceSince += spent;
}

bool BalancePlayer::OpenLabo(std::string_view tile) {
    return AtBattle() && PressNamed("LABO") && PressNamed(tile);
}

bool BalancePlayer::TryNormalQuest() {
    const QuestList open = QuestMasterManager::Instance().GetAvailableDateNormalQuestList();
    const auto unfinished = [](const QuestMaster* quest) {
        return QuestManager::GetQuestLv(quest->quest_id) < questLevels;
    };
    if (NormalQuestManager::Life().Current() <= 0 || std::ranges::none_of(open, unfinished)) return false;
    if (!OpenLabo("quest_normal")) return false;
    // The one that has come furthest among those that may be entered today: each level asks the same of the player.
    const std::vector<Button> buttons = Buttons();
    const QuestMaster* chosen = nullptr;
    for (const QuestMaster* quest : open) {
        const std::string row = fmt::format("quest_{}", quest->quest_id);
        const bool enterable = std::ranges::any_of(
            buttons, [&](const Button& button) { return button.name == "enter" && Within(button.owners, row); });
        if (enterable && unfinished(quest) &&
            (!chosen || QuestManager::GetQuestLv(quest->quest_id) > QuestManager::GetQuestLv(chosen->quest_id))) {
            chosen = quest;
        }
    }
    if (!chosen || !PressNamed("enter", fmt::format("quest_{}", chosen->quest_id))) return false;
    // The highest level that it may play.
    int level = questLevels;
    while (level > 0 && !PressNamed("enter", fmt::format("level_{}", level))) --level;
    if (level == 0) return false;

    ModeTry attempt = Begin("quest", level);
    const Fought fought = FightInMode();
    if (!IsRunning() || !fought.entered) return false;
    attempt.won = QuestManager::GetQuestLv(chosen->quest_id) >= level;
    const int dungeon = QuestDungeon(chosen->quest_id, level);
    BigInt dealt, total;
    for (int stage = 1; BossMasterManager::Instance().IsBossStage(dungeon, stage); ++stage) {
        const auto seen = fought.enemies.find(stage);
        if (seen == fought.enemies.end()) {
            total += BossMasterManager::Instance().Get(dungeon, stage).hp;
        } else {
            total += seen->second.hp;
            dealt += seen->second.hp - seen->second.left;
        }
    }
    attempt.share = attempt.won ? 1 : Ratio(dealt, total);
    if (attempt.won) attempt.margin = fought.secondsLeft;
    Record(attempt);
    return true;
}

bool BalancePlayer::TryHardQuest() {
    if (!HardQuestManager::IsHardQuestAvailable() || HardQuestManager::Life().Current() <= 0) return false;
    if (!OpenLabo("quest_hard") || !PressNamed("enter")) return false;
    // A servant that the month's rule holds still is taken along all the same.
    if (!InMode() && CanTap("#2")) PressNamed("2");

    ModeTry attempt = Begin("hard quest", 0);
    const Fought fought = FightInMode();
    if (!IsRunning() || !fought.entered) return false;
    if (fought.enemies.empty()) return false;
    const auto& [last, stop] = *fought.enemies.rbegin();
    const bool lastBeaten = stop.left <= 0;
    // The floor where the run stopped, how many it passed, and how much of the floor that held it.
    attempt.level = lastBeaten ? last + 1 : last;
    attempt.margin = static_cast<double>(fought.enemies.size()) - (lastBeaten ? 0 : 1);
    attempt.won = attempt.margin > 0;
    attempt.share = lastBeaten ? 0 : Ratio(stop.hp - stop.left, stop.hp);
    attempt.note = fmt::format("from floor {}", fought.enemies.begin()->first);
    Record(attempt);
    return true;
}

bool BalancePlayer::TryBounty() {
    if (!BountyHunt::IsBountyAvailable() || BountyHunt::GetStamina().Current() <= 0) return false;
    if (!OpenLabo("bounty")) return false;
    // The team and the new posters are announced first.
    for (int i = 0; i < 20 && IsRunning() && !CanTap("#bounty_gacha"); ++i) {
        if (!(CanTap("#1") && PressNamed("1"))) Pass(0.5s);
    }
    const std::vector<BountyUserMasterData> wanted = BountyHunt::GetUserMasterDataList();
    if (wanted.empty()) return false;
    // The strongest that is no stronger than the player's rank, which it can beat; of those the one worn down the
    // most. The weakest when all are stronger.
    const int rank = BountyHunt::GetCurrentRank();
    const auto preference = [rank](const BountyUserMasterData& outlaw) {
        const int over = outlaw.userData.rank - rank;
        return std::tuple(over > 0, over > 0 ? over : -over, Ratio(outlaw.currentHp, outlaw.maxHp));
    };
    const auto chosen =
        std::ranges::min_element(wanted, [&](const auto& a, const auto& b) { return preference(a) < preference(b); });
    if (!PressNamed("battle", fmt::format("wanted_{}", chosen - wanted.begin()))) return false;

    ModeTry attempt = Begin("bounty", chosen->userData.rank);
    const Fought fought = FightInMode();
    if (!IsRunning() || !fought.entered) return false;
    attempt.won = std::ranges::none_of(BountyHunt::GetBountySaveDataList(),
                                       [&](const UserBountyData& data) { return data.id == chosen->userData.id; });
    const BigInt left = fought.enemies.empty() ? chosen->currentHp : fought.enemies.begin()->second.left;
    attempt.share = attempt.won ? 1 : 1 - Ratio(left, chosen->maxHp);
    if (attempt.won) attempt.margin = fought.secondsLeft;
    attempt.note = fmt::format("player rank {} before and {} after; {:.0f}% of its HP left before", rank,
                               BountyHunt::GetCurrentRank(), 100 * Ratio(chosen->currentHp, chosen->maxHp));
    Record(attempt);
    return true;
}

bool BalancePlayer::TryTournament() {
    const TournamentMaster* tournament = TournamentMasterManager::Instance().GetAvailableMaster();
    if (!tournament || !OpenLabo("tournament")) return false;
    // Through what it has to say first, to the bracket or the round.
    for (int i = 0; i < 20 && IsRunning() && !Sees("#enter") && !Sees("#block_1"); ++i) {
        if (!(CanTap("#1") && PressNamed("1"))) Pass(0.5s);
    }
    Pass(1s);
    NoteTournamentStanding();
    NoteTournamentResults(tournament->id);
    TournamentDataManager& records = TournamentDataManager::Instance();
    const int round = records.GetTournamentData(tournament->id).GetCurrentRoundId();
    if (round == 0) return false;
    if (!Sees("#enter")) {
        // The first block that may still be joined.
        bool joined = false;
        for (int block = 1; block <= TournamentData::blockCount && !joined; ++block) {
            joined = PressNamed(fmt::format("block_{}", block)) && PressNamed("2");
        }
        if (!joined) return false;
        Pass(1s);
    }
    if (records.GetCurrentPower(tournament->id, round) <= 0 || !PressNamed("enter")) return false;
    // All the magic at once, since each point past the first adds to the score, and what boosters it has.
    for (const char* plus : {"magic_plus", "booster_plus"}) {
        for (int i = 0; i < mostPluses && PressNamed(plus); ++i) {
        }
    }
    const BigInt before = Read(records.GetTournamentData(tournament->id).GetRoundData(round)->score).value_or(0);
    if (!PressNamed("2")) return false;

    ModeTry attempt = Begin("tournament", round);
    if (!IsRunning() || !FightInMode().entered) return false;
    const BigInt after = Read(records.GetTournamentData(tournament->id).GetRoundData(round)->score).value_or(0);
    attempt.note = fmt::format("battle score {}", (after - before).ToString());
    // Whether the block leads is told by the next look at the round.
    pendingTournament = {tournament->id, attempt};
    return true;
}

namespace {

/// A tournament battle or round, judged by the scores of the player's match as last heard: won while its block leads,
/// its share the player's part of the block's score, its margin the block's score over its rival's.
void Judge(ModeTry& attempt, const TournamentData::RoundData& round, const Bracket::Match& match) {
    const int own = round._selectedBlockId;
    const auto ownScore = static_cast<double>(match.GetScore(own));
    const auto theirs = static_cast<double>(match.GetScore(match.GetOpponent(own)));
    attempt.won = match.isFixed ? match.GetWinner() == own : ownScore > theirs;
    attempt.share = ownScore > 0 ? std::min(1.0, Read(round.score).value_or(0).ToDouble() / ownScore) : 0;
    attempt.margin = theirs > 0 ? ownScore / theirs : 0;
}

} // namespace

void BalancePlayer::NoteTournamentStanding() {
    if (!pendingTournament) return;
    auto [tournamentId, attempt] = *pendingTournament;
    pendingTournament.reset();
    const TournamentData& data = TournamentDataManager::Instance().GetTournamentData(tournamentId);
    const TournamentData::RoundData* round = data.GetRoundData(attempt.level);
    const Bracket::Match match = data.GetOwnMatch(attempt.level);
    if (!round || !match.IsValid()) return;
    Judge(attempt, *round, match);
    Record(attempt);
}

void BalancePlayer::NoteTournamentResults(int tournamentId) {
    const TournamentData& data = TournamentDataManager::Instance().GetTournamentData(tournamentId);
    for (int roundId = 1; roundId < TournamentData::GetFinalRoundId(); ++roundId) {
        const TournamentData::RoundData* round = data.GetRoundData(roundId);
        const Bracket::Match match = data.GetOwnMatch(roundId);
        const std::pair key(data.Year() * 1000 + tournamentId, roundId);
        if (!round || round->_selectedBlockId == 0 || !match.isFixed || settledRounds.contains(key)) continue;
        settledRounds.insert(key);
        ModeTry result = Begin("tournament round", roundId);
        Judge(result, *round, match);
        result.note = fmt::format("tournament {}", tournamentId);
        Record(result);
    }
}

ModeTry BalancePlayer::Begin(std::string_view mode, int level) const {
    Log(fmt::format("tries {} {}", mode, level));
    return {.mode = std::string(mode),
            .level = level,
            .stage = Progress::GetDefaultDungeonMaxStage(),
            .prestiges = Progress::GetPrestageCount(Progress::DEFAULT_DUNGEON_DUNGEON_ID),
            .minutes = Minutes()};
}

void BalancePlayer::Record(const ModeTry& attempt) {
    tries.push_back(attempt);
    if (onModeTry) onModeTry(attempt);
}

BalancePlayer::Fought BalancePlayer::FightInMode() {
    Fought fought;
    // The scene reloads into the mode's own battle first.
    for (int i = 0; i < 20 && IsRunning() && !InMode(); ++i) Pass(0.5s);
    fought.entered = InMode();
    const Seconds start = active;
    const auto look = [&] {
        if (!IsRunning() || !InMode()) return;
        const std::optional<StageData>& stage = StageManager::Instance().CurrentStage();
        const EnemyManager& enemy = EnemyManager::Instance();
        if (!stage || (!enemy.IsEnemyExist() && !fought.enemies.contains(stage->stage))) return;
        auto [seen, _] = fought.enemies.try_emplace(stage->stage, Fought::Sighting{stage->enemyHp, stage->enemyHp});
        seen->second.left = std::min(seen->second.left, enemy.GetCurrentHp());
        if (StageManager::Instance().IsDuringTimeBattle()) {
            fought.secondsLeft =
                StageTimer::Instance().GetRemainSecWithoutProgress(StageCountdown::GetStageRemainSecSaveKey());
        }
    };
    while (IsRunning() && InMode() && active - start < longestTry) {
        look();
        if (DialogOpen()) {
            if (!ClearPopUps()) Pass(0.5s);
        } else if (EnemyManager::Instance().IsEnemyExist()) {
            Swing(look);
        } else if (Sees(Text("UI_DAMAGE_RANKING_TITLE"))) {
            // The list of damage that ends a hard quest's run and a bounty's battle has no button of its own.
            Back();
            Pass(0.5s);
        } else {
            Pass(0.5s);
        }
    }
    return fought;
}
