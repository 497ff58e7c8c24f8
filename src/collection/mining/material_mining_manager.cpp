/*
 * Runs the single mining trip from departure to payment, with its state held in the save: the
 * site's id, the return date and whether the video was used. StartMining fixes the return date,
 * ShortenByVideo may bring it forward, and CheckAndExecMiningResult pays once that date has passed
 * and then clears the trip. Each of these steps also refreshes the Labo mark, which a timer
 * updates again when the trip is due back.
 */
#include "collection/mining/material_mining_manager.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "app/rewards/reward_menu_dialog.h"
#include "collection/material/material_manager.h"
#include "collection/mining/material_mining_panel.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/disp_time_string.h"
#include "quests/log/log_manager.h"

namespace {

constexpr std::string_view currentIdKey = "MATERIAL_MINING_CURRENT_ID_SAVE_KEY";
constexpr std::string_view returnDateKey = "MATERIAL_MINING_RETURN_DATE_SAVE_KEY";
constexpr std::string_view videoStateKey = "MATERIAL_MINING_VIDEO_STATE_SAVE_KEY";
constexpr std::string_view tileName = "material_mining";
constexpr int videoHours = 1;

std::string LevelKey(int miningId) {
    return "MATERIAL_MINING_LV_SAVE_KEY" + std::to_string(miningId);
}

/// Now and then a trip turns up crystals as well.
int DrawCrystals() {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    // The roll runs from 0 to 99, so a rate of 5 wins on 0 to 4, or 5 times in 100.
    const bool isLucky = Random::Instance().Range(0, 100) < constants.GetInt("MATERIAL_MINING_GET_CRYSTAL_RATE", 5);
    return isLucky ? constants.GetInt("MATERIAL_MINING_GET_CRYSTAL_QUANTITY", 1) : 0;
}

} // namespace

std::string MaterialMiningLvTableMaster::TripTimeText() const {
    // The table holds minutes and the formatter takes seconds: 90 becomes 5400.
    return DispTimeString::GetFullTimeDispStringFromSec((mining_min * Seconds(1min)).count());
}

std::string MaterialMiningLvTableMaster::YieldText() const {
    // A fixed haul reads as one number, not as a range from a number to itself.
    if (mining_num_min == mining_num_max) return Text("UI_MATERIAL_MINING_GET_NUM_ONE", mining_num_min);
    return Text("UI_MATERIAL_MINING_GET_NUM_BODY", mining_num_min, mining_num_max);
}

MaterialMiningManager::MaterialMiningManager() : PanelManager("MATERIAL_MINING_MENU") {}

int MaterialMiningManager::GetMiningLv(int miningId) {
    // A stored 0 means that the site has no level yet. The first read writes 1, so this getter can
    // change the save.
    if (SaveWrapper::GetInt(LevelKey(miningId)) == 0) SaveWrapper::SetInt(LevelKey(miningId), 1);
    return SaveWrapper::GetInt(LevelKey(miningId));
}

void MaterialMiningManager::IncrementMiningLv(int miningId) {
    // Has no upper limit of its own. Callers check IsLvMax first, as a level past the ladder would
    // get an empty row from CurrentLevel.
    SaveWrapper::SetInt(LevelKey(miningId), GetMiningLv(miningId) + 1);
}

const MaterialMiningLvTableMaster& MaterialMiningManager::CurrentLevel(const MaterialMiningMaster& site) {
    return MaterialMiningLvTableMasterManager::Instance().Get(site.lv_table_id, GetMiningLv(site.mining_id));
}

bool MaterialMiningManager::IsLvMax(const MaterialMiningMaster& site) {
    // A ladder without rows has a maximum of 0, so its site counts as fully levelled from level 1.
    return GetMiningLv(site.mining_id) >= MaterialMiningLvTableMasterManager::Instance().GetMaxLv(site.lv_table_id);
}

int MaterialMiningManager::GetCurrentMiningId() {
    return SaveWrapper::GetInt(currentIdKey);
}

void MaterialMiningManager::SetCurrentMiningId(int miningId) {
    SaveWrapper::SetInt(currentIdKey, miningId);
}

DateTime MaterialMiningManager::GetMiningReturnDate() {
    return SaveWrapper::GetDate(returnDateKey, true);
}

void MaterialMiningManager::SetMiningReturnDate(DateTime date) {
    SaveWrapper::SetDate(returnDateKey, date);
}

bool MaterialMiningManager::GetMiningVideoState() {
    return SaveWrapper::GetBool(videoStateKey);
}

void MaterialMiningManager::SetMiningVideoState(bool isUsed) {
    SaveWrapper::SetBool(videoStateKey, isUsed);
}

double MaterialMiningManager::GetMiningEndRemainSec() {
    return (GetMiningReturnDate() - Clock::Instance().Now()).count();
}

void MaterialMiningManager::StartMining(int miningId) {
    const MaterialMiningMaster& site = MaterialMiningMasterManager::Instance().Get(miningId);
    // The duration is fixed by the level at departure. A level gained during the trip leaves the
    // return date alone but does count for the haul, which is drawn on payment. A trip already
    // under way would be overwritten, so the caller has to rule that out.
    SetMiningReturnDate(Clock::Instance().Now().AddMinutes(CurrentLevel(site).mining_min));
    SetCurrentMiningId(miningId);
    UpdateButtonMarkState();
    UpdateMenuPanel();
}

// Can be called at any time, as it does nothing unless a trip has returned and is still unpaid.
void MaterialMiningManager::CheckAndExecMiningResult() {
    if (!IsEndMining()) return;
    const MaterialMiningMaster& site = MaterialMiningMasterManager::Instance().Get(GetCurrentMiningId());
    const MaterialMiningLvTableMaster& level = CurrentLevel(site);
    // Range leaves out its upper end, hence the + 1: a haul of 3 to 5 is drawn as Range(3, 6),
    // giving 3, 4 or 5.
    const int found = Random::Instance().Range(level.mining_num_min, level.mining_num_max + 1);
    MaterialManager::AddMaterial(site.material_id, found);

    RewardMenuDialog& dialog = RewardMenuDialog::CreateInstance().AddRewardMaterial(site.material_id, found);
    if (const int crystals = DrawCrystals(); crystals > 0) {
        GameMoney::Add(crystals, GameMoney::TYPE::IAP_ITEM);
        dialog.AddRewardGameMoney(GameMoney::TYPE::IAP_ITEM, crystals);
    }
    dialog.SetTitleText(Text("UI_DIALOG_MATERIAL_MINING_RESULT_TITLE")).Show();
    LogManager::AddLog(LogManager::MATERIAL_MINING, 1);

    // Ends the trip. With the id at 0 IsEndMining is false, so a second call pays nothing.
    // Clearing the video flag gives the next trip its own video. Both come before the mark and the
    // panel are updated, because those read them.
    SetCurrentMiningId(0);
    SetMiningVideoState(false);
    UpdateButtonMarkState();
    UpdateMenuPanel();
}

void MaterialMiningManager::ShortenByVideo() {
    // The flag is set only after a rewarded video, so one that fails or is broken off can be tried
    // again.
    if (!IsDuringMining() || GetMiningVideoState()) return;
    AdManager::Instance().IsVideoAdReady(Guard([this](bool isReady, AdType type) {
        if (isReady)
            AdManager::Instance().ShowVideoAd(type, Guard([this](bool isRewarded) { OnVideoEnd(isRewarded); }));
    }));
}

void MaterialMiningManager::OnVideoEnd(bool isRewarded) {
    if (!isRewarded) return MenuDialog::SimpleShow(Text("DIALOG_VIDEO_FAILURE"));
    AnalyticsManager::SendShowAdEvent("video_mining");
    // May put the return in the past. With 40 minutes left the trip is then 20 minutes overdue,
    // and it is paid when the dialog below closes.
    SetMiningReturnDate(GetMiningReturnDate().AddHours(-videoHours));
    SetMiningVideoState(true);
    // Restarts the timer, which was still set for the later return.
    UpdateButtonMarkState();
    MenuDialog::SimpleShow(Text("DIALOG_VIDEO_DONE_TITLE"), Text("UI_DIALOG_MATERIAL_MINING_VIDEO_DONE", videoHours),
                           MenuDialog::SIZE::NORMAL, Guard([this] {
                               CheckAndExecMiningResult();
                               // Needed when time is still left: CheckAndExecMiningResult then
                               // returns before its own panel update, and the card has to show the
                               // shorter wait.
                               UpdateMenuPanel();
                           }));
}

// Stops the pending timer before setting another, so at most one is waiting however often this is
// called. When it fires, this method runs again and reads the clock anew: it marks the tile if the
// trip is back, or else waits out the rest.
void MaterialMiningManager::UpdateButtonMarkState() {
    const bool isUnderWay = IsDuringMining() && !IsEndMining();
    nextMarkUpdate.Stop();
    if (isUnderWay) nextMarkUpdate = After(Seconds(GetMiningEndRemainSec()), [this] { UpdateButtonMarkState(); });
    if (LaboManager* labo = LaboManager::Existing()) labo->MarkTile(tileName, "MATERIAL_MINING", !isUnderWay);
}

void MaterialMiningManager::ShowMenuPanel() {
    // The panel opens first, so that the result dialog and the panel update that follow a payment
    // find it there.
    PanelManager::ShowMenuPanel();
    CheckAndExecMiningResult();
}

void MaterialMiningManager::OnMaterialButtonClick() {
    MaterialManager::Instance().ShowMenuPanel();
}

void MaterialMiningManager::DebugForceEndMining() {
    // Only moves the date. The payment still waits for the next CheckAndExecMiningResult.
    if (Define::DEBUG_MODE()) SetMiningReturnDate(DateTime());
}

void MaterialMiningManager::OnStart() {
    if (LaboManager* labo = LaboManager::Existing()) labo->Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    UpdateButtonMarkState();
}
