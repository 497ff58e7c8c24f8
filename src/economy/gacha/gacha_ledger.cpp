/*
 * Settles how a pull is paid for and writes down what it gave. The gacha's type leads to a
 * material, to no charge at all, or to the wallet, and the check and the charge choose through the
 * same two helpers, so they agree on what is taken. UseGachaCost tests no balance itself, so
 * IsHaveGachaCost has to come before it. Once the draw is made, ExecAfterGachaLogSave sends its
 * results to the logs, the server and the saved records.
 */
#include "economy/gacha/gacha_ledger.h"

#include <fmt/format.h>

#include "collection/material/material_manager.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/local_data.h"
#include "quests/log/log_manager.h"

namespace {

constexpr const char* historyKey = "GACHA_RESULT_LIST_SAVE_KEY";
constexpr const char* logKey = "GACHA_LOG_SAVE_KEY";

void AppendToHistory(const GachaResults& results) {
    std::vector<std::string> history = SaveWrapper::GetStringList(historyKey);
    for (const GachaResultData& result : results) {
        const GachaItem item = result.Item();
        // A servant with id 12 is stored as "servant12", or as "servant12(d)" when it paid the
        // duplicate reward.
        history.push_back(fmt::format("{}{}{}", item.kind, item.id, result.isChangeDuplicateReward ? "(d)" : ""));
    }
    SaveWrapper::SetStringList(historyKey, std::move(history));
}

} // namespace

bool GachaLedger::IsFreeKind(const GachaMaster& gacha) {
    const std::string& type = gacha.gacha_type;
    return type == "tutorial" || type == "beginner" || type == "pack_gacha" || gacha.IsCredit();
}

std::optional<int> GachaLedger::CostMaterialId(const GachaMaster& gacha) {
    if (gacha.gacha_type == "bounty") return BOUNTY_GACHA_COST_MATERIAL_ID;
    if (gacha.gacha_type == "champion") return CHAMPION_GACHA_COST_MATERIAL_ID;
    return std::nullopt;
}

bool GachaLedger::IsHaveGachaCost(const GachaMaster& gacha, const GachaMenuMaster& button) {
    // The material is settled first, so a bounty or champion gacha never gets as far as the
    // wallet.
    if (const auto material = CostMaterialId(gacha)) return MaterialManager::IsHaveMaterial(*material, button.price);
    return IsFreeKind(gacha) || GameMoney::IsHave(button.price, GameMoney::TYPE::IAP_ITEM);
}

void GachaLedger::UseGachaCost(const GachaMaster& gacha, const GachaMenuMaster& button) {
    if (const auto material = CostMaterialId(gacha)) {
        MaterialManager::UseMaterial(*material, button.price);
    } else if (!IsFreeKind(gacha)) {
        GameMoney::Use(button.price, GameMoney::TYPE::IAP_ITEM);
    }
}

void GachaLedger::ExecAfterGachaLogSave(const GachaMaster& gacha, const GachaResults& results) {
    const auto pulls = static_cast<int>(results.size());
    // The flag itself is the predicate. Ten pulls with three duplicates log 10 and then 3; without
    // duplicates the second entry is left out.
    const auto duplicates = static_cast<int>(std::ranges::count_if(results, &GachaResultData::isChangeDuplicateReward));
    LogManager::AddLog(LogManager::LOG_TYPE::GACHA_EXEC, pulls);
    if (duplicates > 0) LogManager::AddLog(LogManager::LOG_TYPE::GACHA_DUPLICATE, duplicates);

    NetworkHelper::Instance().ExecUrl(fmt::format("{}&userid={}&gachaid={}&addcount={}&iapitem=0",
                                                  Define::SERVER_GACHA_COUNT_SEND_URL(),
                                                  GlobalSaveDataManager::GetUserId(), gacha.gacha_id, pulls));
    AppendToHistory(results);
    // This is called once for the whole draw and gets no count, while the log below adds every
    // pull, 10 for a draw of ten.
    GachaMasterManager::Instance().AddLimitCount(gacha.gacha_id);

    // The log is loaded, changed and saved whole, which keeps the counts of the other gachas.
    GachaLog log = GetLocalGachaLog();
    log.AddCount(gacha.gacha_id, pulls);
    LocalData::SaveToES2(log, logKey);
}

GachaLog GachaLedger::GetLocalGachaLog() {
    return LocalData::LoadFromEs2<GachaLog>(logKey);
}

DateTime GachaLedger::GetLastExecDate(int gachaId) {
    return SaveWrapper::GetDate(GetLastExecDateSaveKey(gachaId), true);
}

void GachaLedger::SetLastExecDate(int gachaId) {
    SaveWrapper::SetDateNow(GetLastExecDateSaveKey(gachaId));
}

std::string GachaLedger::GetLastExecDateSaveKey(int gachaId) {
    // Gacha 7 gets "GACHA_LAST_EXEC_DATE_SAVE_KEY7". Reading and writing both build the key here,
    // and a change to the text would lose touch with dates already saved.
    return fmt::format("GACHA_LAST_EXEC_DATE_SAVE_KEY{}", gachaId);
}
