/*
 * Sells one spin of a weighted wheel, where the result is settled before the wheel turns. The
 * purchase stores the date and count, draws the prize and pays it, and only then spawns a canvas
 * that is told which prize was drawn. The stored date later decides whether a new day has begun.
 * The wheel and the dialog of chances take their percentages from the same helper, so both show
 * the same figures.
 */
#include "economy/crystal_roulette/crystal_roulette.h"

#include "app/analytics/analytics_manager.h"
#include "app/rewards/reward_menu_dialog.h"
#include "battle/clock/stage_pause.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/crystal_roulette/provide_rate_menu_dialog.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr const char* dateKey = "CRYSTAL_ROULETTE_PURCHASED_DATE_SAVE_KEY";
constexpr const char* countKey = "CRYSTAL_ROULETTE_PURCHASED_COUNT_SAVE_KEY";
constexpr const char* pauseReason = "SHOP_MENU";
constexpr int rateDecimals = 2;

std::vector<float> Percents(const std::vector<CrystalRouletteRewardMaster>& rows) {
    int total = 0;
    for (const CrystalRouletteRewardMaster& row : rows) total += row.weight;
    std::vector<float> percents;
    percents.reserve(rows.size());
    for (const CrystalRouletteRewardMaster& row : rows) {
        percents.push_back(total > 0 ? static_cast<float>(row.weight) / static_cast<float>(total) * 100 : 0);
    }
    return percents;
}

} // namespace

void CrystalRoulette::PurchaseCrystalRoulette() {
    SaveWrapper::SetDateNow(dateKey);
    SaveWrapper::IncrementInt(countKey);
    const CrystalRouletteRewardMasterManager& table = CrystalRouletteRewardMasterManager::Instance();
    const CrystalRouletteRewardMaster& prize = table.GetRandomResult();
    GameMoney::Add(prize.crystal, GameMoney::TYPE::IAP_ITEM);

    StagePause::Hold(pauseReason, StagePause::modal);
    auto& wheel = Spawn<CrystalRouletteCanvas>();
    wheel.SetData(table.GetAll());
    // The callback can outlive this call, so it holds its own copies of the amount and the count.
    // The count is read after the increment and includes this spin.
    wheel.StartAnimation(prize.id, [crystals = prize.crystal, count = SaveWrapper::GetInt(countKey)] {
        StagePause::Release(pauseReason);
        RewardMenuDialog::CreateInstance().AddRewardGameMoney(GameMoney::TYPE::IAP_ITEM, crystals).Show();
        AnalyticsManager::SendEvent("crystal_roulette", "count", std::to_string(count));
    });
}

bool CrystalRoulette::IsAvailableCrystalRoulette() {
    // Calendar days are compared, not 24 hours: after a spin at 23:50 the next is available at
    // 00:00.
    return SaveWrapper::GetDate(dateKey).Date() < Clock::Instance().Now().Date();
}

void CrystalRoulette::ShowCrystalRouletteProvideRateDialog() {
    const std::vector<CrystalRouletteRewardMaster>& rows = CrystalRouletteRewardMasterManager::Instance().GetAll();
    std::vector<std::string> prizes;
    prizes.reserve(rows.size());
    for (const CrystalRouletteRewardMaster& row : rows) {
        prizes.push_back(Text("DEFINE_CRYSTAL") + " " + Text("UI_NUM_COUNT", row.crystal));
    }
    ProvideRateMenuDialog::CreateInstance().Show(prizes, Percents(rows), Text("UI_CRYSTAL_ROULETTE_DESC"),
                                                 rateDecimals);
}

void CrystalRoulette::DebugResetCrystalRoulettePurchaseDate() {
    if (Define::DEBUG_MODE()) SaveWrapper::ResetDate(dateKey);
}

CrystalRouletteCanvas::CrystalRouletteCanvas() : RouletteCanvas(Text("UI_CRYSTAL_ROULETTE_TITLE")) {}

void CrystalRouletteCanvas::SetData(const std::vector<CrystalRouletteRewardMaster>& rows) {
    const std::vector<float> percents = Percents(rows);
    std::vector<RoulettePrize> list;
    list.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The id is the one that StartAnimation is given to name the prize.
        list.push_back({rows[i].id, Text("UI_PER_DISP_TEXT", FixedText(percents[i], rateDecimals)),
                        CommonSpriteLoader::Load(GameMoney::TYPE::IAP_ITEM), Text("UI_NUM_COUNT", rows[i].crystal)});
    }
    SetPrizes(std::move(list));
}
