/*
 * Keeps the battle stage, the servant panel and the menu mark in step with the current deck. A
 * change is written to the deck data first; then the stage is placed again from the deck's ids,
 * which also rebuilds `stageServantUserDataList`. The menu mark and the counts of servants that a
 * battle would stop are both read from that list. The shuffle uses the same placing step with ids
 * of its own and leaves the saved deck alone. Detail dialogs and the offer of a character story
 * after a level-up start here too.
 */
#include "collection/servant/servant_manager.h"

#include <algorithm>

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/widgets/marks.h"
#include "battle/status/status_manager.h"
#include "battle/units/servant.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/servant_detail_dialog.h"
#include "collection/servant/servant_panel.h"
#include "collection/servant/servant_stage.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "foundation/layers.h"
#include "foundation/save/save_wrapper.h"
#include "quests/log/log_manager.h"
#include "story/flow/story_flow.h"
#include "story/replay/character_story_open_canvas.h"

namespace {

constexpr auto menuIndex = GlobalMenuManager::MENU_PANEL_INDEX::SERVANT;
constexpr std::string_view placedByHandKey = "SERVANT_EQUIP_TUTO_FLAG_SAVE_KEY";

constexpr Seconds hintDelay = 0.5s;
constexpr Seconds dealInterval = 1s;
constexpr Vec2 dealEffectOffset{0, 0.5f};
/// Lets the level-up's own fanfare play out.
constexpr Seconds storyDelay = 1.175s;
constexpr Seconds storyFade = 1.5s;

/// Nothing for a condition that the warning does not count by.
std::optional<bool> Meets(const ServantMaster& row, EffectCondition condition, int arg) {
    switch (condition) {
    case EffectCondition::attribute: return row.attribute == arg;
    case EffectCondition::battle_type: return row.battle_type == arg;
    case EffectCondition::rarity: return row.rarity == arg;
    // Both bounds include the argument: with 3, a servant of rarity 3 meets `rarity_under` and
    // `rarity_above` alike.
    case EffectCondition::rarity_under: return row.rarity <= arg;
    case EffectCondition::rarity_above: return row.rarity >= arg;
    default: return std::nullopt;
    }
}

// Unlike `Meets`, this knows tags but no rarities. A move effect with another condition lets no
// servant move.
bool LetsMove(const EffectData& effect, const ServantMaster& row) {
    if (effect.effect_type != EffectType::SERVANT_MOVE) return false;
    switch (const int arg = effect.effect_condition_type_arg; effect.effect_condition_type) {
    case EffectCondition::attribute: return row.attribute == arg;
    case EffectCondition::battle_type: return row.battle_type == arg;
    case EffectCondition::tag: return row.HasTag(arg);
    default: return false;
    }
}

} // namespace

ServantManager::ServantManager() = default;

void ServantManager::OnCreate() {
    decks.InitCurrentDeckFrameNum();
    // The stage has to exist before anything is placed, as `UpdateStageServantFromId` uses it
    // without a check.
    stage = GetNode().Create<ServantStage>();
    NotificationManager::Regist<OnMaterialChanged>(*this, [this](const auto&) { UpdateMenuButtonMark(); });
    NotificationManager::Regist<OnGameMoneyChanged>(*this, [this](const OnGameMoneyChanged& event) {
        // Changes to other kinds of money leave the mark as it is.
        if (event.TYPE == GameMoney::TYPE::RELIC) UpdateMenuButtonMark();
    });
    if (GlobalMenuManager* menu = GlobalMenuManager::Existing()) menu->RegisterPanel(menuIndex, *this);
}

void ServantManager::OnStart() {
    // Outside the battle scene there is no stage; under the shuffle, the stage loop deals the servants.
    if (GlobalMenuManager::Existing() && !StatusManager::Instance().IsServantShuffle()) UpdateStageServant();
}

// The stage is emptied first. The new id has to be set before the frame number is initialized and
// the deck refreshed, since both work on the current deck.
void ServantManager::ChangeDeck(int newDeckId) {
    ResetStageServant();
    decks.SetCurrentDeckId(newDeckId);
    decks.InitCurrentDeckFrameNum();
    RefreshDeck();
}

// A servant that is in no frame changes nothing in the deck, but the refresh still runs.
void ServantManager::UnEquip(int servantId) {
    const int frameNo = DeckDataManager::GetFrameIdFromSetId(GetServantDeckName(), servantId);
    if (frameNo != DeckDataManager::noFrame) DeckDataManager::ClearFrame(GetServantDeckName(), frameNo);
    RefreshDeck();
}

void ServantManager::ExecAllUnEquip() {
    DeckDataManager::ClearAllFrame(GetServantDeckName());
    RefreshDeck();
}

// All frames are cleared first, so a short list leaves the rest empty: three matching servants
// fill frames 0 to 2. Only owned servants are considered, by the default of the list call.
void ServantManager::ExecAutomaticKnitting(const SortFilterOptions& option) {
    DeckDataManager::ClearAllFrame(GetServantDeckName());
    int frameNo = 0;
    for (const UserServantData& servant : GetAllUserServantDataList(option)) {
        if (frameNo == frameCount) break;
        DeckDataManager::SetFrameSetId(GetServantDeckName(), frameNo++, servant.masterData->servant_id);
    }
    decks.InitCurrentDeckFrameNum();
    RefreshDeck();
    LogManager::AddLog(LogManager::SERVANT_SET, 1);
}

void ServantManager::RefreshDeck() {
    UpdateStageServant();
    UpdateMenuPanel();
}

void ServantManager::StartServantSetMode(int servantId) {
    if (IsOpened()) Panel().StartServantSetMode(servantId);
}

// Places the stage anew but does not refresh the panel.
void ServantManager::SetServantToFrame(int servantId, int frameNo) {
    DeckDataManager::SetFrameSetId(GetServantDeckName(), frameNo, servantId);
    UpdateStageServant();
    After(hintDelay, [] {
        // Checked when the delay ends, not when it starts. If two servants are placed within half
        // a second, the first callback sets the flag and the second finds it set, so the hint
        // shows once.
        if (HasPlacedByHand()) return;
        MenuDialog::SimpleShow(Text("SP_DIALOG_TUTO_SERVANT_EQUIPED"));
        SaveWrapper::SetBool(placedByHandKey, true);
    });
    LogManager::AddLog(LogManager::SERVANT_SET, 1);
}

bool ServantManager::HasPlacedByHand() {
    return SaveWrapper::GetBool(placedByHandKey);
}

// An id of 0 is an empty frame. It gets no entry in the data list but is still passed to the
// stage: {12, 0, 7} gives two entries and three ids to place. The mark comes last because it reads
// the rebuilt list.
void ServantManager::UpdateStageServantFromId(const std::vector<int>& ids) {
    stageServantUserDataList.clear();
    for (const int id : ids) {
        if (id != 0) stageServantUserDataList.push_back(GetUserServant(id));
    }
    stage->Place(ids);
    UpdateMenuButtonMark();
}

// With no servants in the list, the menu mark goes off as well.
void ServantManager::ResetStageServant() {
    UpdateStageServantFromId({});
}

void ServantManager::ExecAllServantAttack() {
    stage->ExecAllServantAttack();
}

// Deals one servant per interval until the frames or the owned servants run out. With three
// servants they appear after 1, 2 and 3 seconds, and the callback runs after 4.
Routine ServantManager::ExecServantShuffle(std::function<void()> callback) {
    std::vector<UserServantData> all = GetAllUserServantDataList(SortFilterOptions::Rarity);
    const int count = static_cast<int>(all.size());
    for (UserServantData& servant : all) {
        // Each position swaps with a random one, possibly itself, so the rarity order of the list
        // does not matter.
        std::swap(servant, all[static_cast<std::size_t>(Random::Instance().Range(0, count))]);
    }
    shuffleDeckSetIdList.clear();
    for (std::size_t frame = 0; frame < all.size() && frame < frameCount; ++frame) {
        // Added before the wait, so `GetEquipDataList` can already report a servant that appears
        // on the stage a second later.
        shuffleDeckSetIdList.push_back(all[frame].masterData->servant_id);
        co_await dealInterval;
        UpdateStageServantFromId(shuffleDeckSetIdList);
        AudioManager::Instance().PlaySe("magic-cure1");
        // Has to follow the placing, which puts the unit at this index. The dealt ids contain no
        // empty frames, so the index matches the frame.
        ParticleEffect::PlayOnce(*stage, "level_up", stage->UnitAt(frame)->position + dealEffectOffset).sorting =
            Sorting{layers::stage_character_effect};
    }
    co_await dealInterval;
    if (callback) callback();
}

std::vector<UserEquipData> ServantManager::GetEquipDataList() const {
    std::vector<UserEquipData> entries;
    for (const int id : StatusManager::Instance().IsServantShuffle() ? shuffleDeckSetIdList : decks.GetCurrentIds()) {
        if (id != 0) entries.push_back({"servant", id, GetServantLv(id)});
    }
    return entries;
}

// With nobody stopped, the callback runs before this returns and no dialog opens. Otherwise it
// runs once the dialog is answered, and any answer but OK counts as no.
void ServantManager::ConfirmServantDeckStateFromEffectDataList(std::span<const EffectData> effects,
                                                               std::function<void(bool)> resultCallback) {
    const int stopped = CountStopped(effects);
    if (stopped == 0) return resultCallback(true);
    MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE)
        .SetDataOkCancelDialog("", Text("UI_DIALOG_QUEST_CANT_MOVE_SERVANT_CONFIRM", stopped))
        .Show([answer = std::move(resultCallback)](int pressed) { answer(pressed == MenuDialog::ok); });
}

int ServantManager::CountStopped(std::span<const EffectData> effects) const {
    // A single move effect turns the rule around: a placed servant is stopped unless some move
    // effect lets it go, and the other effects are not looked at. Effects that let attributes 1
    // and 2 move stop one of three servants with attributes 1, 2 and 3.
    if (std::ranges::count(effects, EffectType::SERVANT_MOVE, &EffectData::effect_type) > 0) {
        return static_cast<int>(std::ranges::count_if(stageServantUserDataList, [&](const UserServantData& servant) {
            return std::ranges::none_of(effects,
                                        [&](const auto& effect) { return LetsMove(effect, *servant.masterData); });
        }));
    }
    int count = 0;
    for (const EffectData& effect : effects) {
        // Also says whom to count: the servants that meet the condition of `SERVANT_CANT_MOVE`,
        // but those that fail the one of `SERVANT_ONLY_MOVE`.
        const bool stopsThose = effect.effect_type == EffectType::SERVANT_CANT_MOVE;
        if (stopsThose || effect.effect_type == EffectType::SERVANT_ONLY_MOVE) {
            count += CountPlaced(effect.effect_condition_type, effect.effect_condition_type_arg, stopsThose);
        }
    }
    return count;
}

int ServantManager::CountPlaced(EffectCondition condition, int typeArg, bool meets) const {
    return static_cast<int>(std::ranges::count_if(stageServantUserDataList, [&](const UserServantData& servant) {
        // An empty optional equals neither true nor false, so a condition that `Meets` does not
        // know counts nobody in either direction.
        return Meets(*servant.masterData, condition, typeArg) == meets;
    }));
}

int ServantManager::GetConditionServantInDeckCount(EffectCondition condition, int typeArg) const {
    return CountPlaced(condition, typeArg, true);
}

int ServantManager::GetExceptConditionServantInDeckCount(EffectCondition condition, int typeArg) const {
    return CountPlaced(condition, typeArg, false);
}

void ServantManager::UpdateMenuPanel() {
    // A table may have lowered a servant's highest level since it was reached.
    for (const UserServantData& servant : GetCurrentDeckServants()) {
        if (servant.lv > servant.maxLv) SetServantLv(servant.masterData->servant_id, servant.maxLv);
    }
    // Comes after the levels are lowered, so that it works with the corrected ones.
    UpdateMaxPerSecIfUpdated();
    PanelManager::UpdateMenuPanel();
}

void ServantManager::UpdateMenuButtonMark() {
    if (GlobalMenuManager* menu = GlobalMenuManager::Existing()) {
        menu->Mark(menuIndex).SetOn(std::ranges::any_of(stageServantUserDataList, IsCanLvUp));
    }
}

void ServantManager::OnServantSelectButtonClick(int servantId, SelectMenuMode selectMenuMode) {
    ServantDetailDialog::ShowOwnCopy(servantId, selectMenuMode);
}

void ServantManager::ShowDetailDialogLookOnlyMode(int servantId, bool isLvMax, std::string notice) {
    const int lv = isLvMax ? ServantMasterManager::Instance().Get(servantId).max_lv_base : 0;
    ServantDetailDialog::GetDetailDialog(servantId, SelectMenuMode::LOOK_ONLY, lv, std::move(notice)).Show();
}

void ServantManager::ShowDetailDialogTradeMode(int servantId, int tradeCost, std::function<void(bool)> callback) {
    ServantDetailDialog::GetDetailDialog(servantId, SelectMenuMode::TRADE).ShowForTrade(tradeCost, std::move(callback));
}

void ServantManager::ShowDetailDialogOtherUserMode(int servantId, int lv, SortingLayer sortingLayer, int orderInLayer) {
    ServantDetailDialog::GetDetailDialog(servantId, SelectMenuMode::OTHER_USER, lv)
        .ShowOnLayer(sortingLayer, orderInLayer);
}

// Levels and story ids are paired by index, and the shorter list sets the limit. The level has to
// match exactly, so call this at each level reached. With levels {10, 20} and ids {5, 0}, level 10
// offers story 5 and level 20 offers nothing, as 0 means no story.
void ServantManager::CheckCharacterStory(int servantId) {
    const ServantMaster& row = ServantMasterManager::Instance().Get(servantId);
    for (std::size_t i = 0; i < std::min(row.story_levels.size(), row.story_ids.size()); ++i) {
        if (row.story_levels[i] == GetServantLv(servantId) && row.story_ids[i] != 0) OfferCharacterStory(&row, i);
    }
}

// The routine goes on after its caller has returned, so the row behind the pointer has to stay
// valid through the delay. The cover lies over the screen for that time and goes just before the
// offer appears.
Routine ServantManager::OfferCharacterStory(const ServantMaster* servant, std::size_t index) {
    const Handle<Canvas> blocker = Spawn<Canvas>(Sorting{layers::ui_effect});
    blocker->Add(ui::Cover().Tint(theme.clear));
    co_await RealTime(storyDelay);
    blocker->Destroy();
    // The story id is copied into the callback, which therefore does not need the row when it
    // runs.
    Spawn<CharacterStoryOpenCanvas>().Show(*servant, index, [storyId = servant->story_ids[index]] {
        AdManager::Instance().HideBanner();
        StoryFlow::Instance().ForcePlayCharacterStory(storyId, SceneManager::CurrentSceneName(), storyFade);
    });
}
