/*
 * Builds the three dialogs around a servant's custom skill slots: the list, the question before a
 * draw, and the roulette that reveals the result. None of them draws or pays. The list and the
 * question pass the chosen slot and its held skill on through a callback, and the roulette is
 * handed a skill that is already decided. The list reads the slots and the stored skills once,
 * when it is shown, so its rows do not follow later changes. Rows and callbacks keep pointers or
 * references to slots of the master table, which must outlive the open dialogs.
 */
#include "collection/custom_skill/custom_skill_dialogs.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/config/config.h"
#include "app/panels/menu_item_list.h"
#include "app/rewards/resource_list.h"
#include "app/widgets/text_lines.h"
#include "battle/status/effect_master.h"
#include "collection/custom_skill/custom_skills.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/user_servant_data.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "engine/routines/waits.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "foundation/master/const_master.h"

namespace {

// 30 ticks of 0.05 s keep the roulette spinning for about 1.5 s.
constexpr int rouletteTicks = 30;
constexpr Seconds rouletteTickLength = 0.05s;
constexpr float rouletteTickVolume = 0.6f;
constexpr float rouletteWindowHeight = 150;
constexpr float slotListHeight = 340;

// Asks for the effect at level 1, so the text does not follow the servant's level, whereas
// `custom_skills::EffectsOf` passes the real one.
std::string Describe(int effectId) {
    return EffectMasterManager::Instance().GetFirstEffectData(effectId, 1).description;
}

std::vector<const CustomSkillRandomMaster*> SkillsOf(const CustomSkillSettingMaster& slot) {
    return CustomSkillRandomMasterManager::Instance().GetList(slot.skill_table);
}

// Puts a heading first, then a line for the level if one is needed, then the titles of the
// required slots joined by commas. With `open_lv` 20 and two required slots that makes three
// lines. Conditions that are already met are listed too.
std::string OpenConditionText(const CustomSkillSettingMaster& slot) {
    std::string text = Text("CUSTOM_SKILL_OPEN_CONDITION_HEAD");
    if (slot.open_lv > 0) text += "\n" + Text("CUSTOM_SKILL_OPEN_CONDITION_LV", slot.open_lv);
    std::string titles;
    for (const CustomSkillSettingMaster* other : slot.GetPreconditionList()) {
        titles += (titles.empty() ? "" : ",") + Text(other->string_id);
    }
    if (!titles.empty()) text += "\n" + Text("CUSTOM_SKILL_OPEN_CONDITION_OPEN", titles);
    return text;
}

// Lists the whole table, including the skill that is held now, and does not show the weights.
void ShowPossibleSkills(const CustomSkillSettingMaster& slot) {
    std::string body;
    for (const CustomSkillRandomMaster* row : SkillsOf(slot)) body += Describe(row->effect_id) + "\n";
    MenuDialog::SimpleShow(Text("CUSTOM_SKILL_EFFECT_LIST_DIALOG_TITLE"), body, MenuDialog::SIZE::LARGE);
}

/// One slot: the skill in it or what opens it, a button that lists its skills, and one that draws.
class CustomSkillListDialogItem final : public Widget {
public:
    // `customSkillmaster` is captured by reference for the info button, so it has to live as long
    // as the item, not just for the constructor.
    CustomSkillListDialogItem(const CustomSkillSettingMaster& customSkillmaster, bool isOpen, int currentEffectId,
                              std::function<void()> onDraw) {
        name = "slot" + std::to_string(customSkillmaster.id);
        Label& mainText = ui::Label(theme.caption);
        Button& mainButton = ui::Button("", theme.primary).Width(theme.rowButtonWidth).Named("draw");
        Button& effectListButton = ui::IconButton("Sprite/ui/info", theme.bare).Named("skills");
        Add(ui::Card(ui::Row(effectListButton.OnClick([&customSkillmaster] { ShowPossibleSkills(customSkillmaster); }),
                             ui::Lines(ui::Label(Text(customSkillmaster.string_id), theme.heading), mainText).Grow(),
                             mainButton.OnClick(std::move(onDraw)))));

        const bool isFilled = currentEffectId != 0;
        // Being locked is tested first, so a slot that holds a skill but does not meet its
        // conditions still shows the conditions.
        if (!isOpen) {
            mainText.SetText(OpenConditionText(customSkillmaster));
            mainButton.SetText(Text("CUSTOM_SKILL_LIST_DIALOG_LOCKED", customSkillmaster.open_lv))
                .SetInteractable(false);
        } else if (customSkillmaster.IsOneTime() && isFilled) {
            // `front()` needs a row in the skill table. `CustomSkillListDialog::Show` guarantees
            // it by skipping open, filled one-time slots whose table is empty.
            mainText.SetText(Describe(SkillsOf(customSkillmaster).front()->effect_id)).Ink(theme.good);
            mainButton.SetText(Text("CUSTOM_SKILL_ONE_TIME_BUTTON_UNLOCKED")).SetInteractable(false);
        } else {
            // Reached by open slots that can be redrawn, filled or not, and by one-time slots that
            // are still empty.
            mainText.SetText(isFilled ? Describe(currentEffectId) : Text("CUSTOM_SKILL_LIST_DIALOG_UNUSE"));
            if (isFilled) mainText.Ink(theme.good);
            mainButton.SetText(
                Text(customSkillmaster.IsOneTime() ? "CUSTOM_SKILL_ONE_TIME_BUTTON" : "CUSTOM_SKILL_RELOTTERY_BUTTON"));
        }
    }
};

} // namespace

CustomSkillListDialog::CustomSkillListDialog() : MenuDialog(SIZE::LARGE) {
    SetTitle(Text("UI_CUSTOMSKILL_UNLOCKED_BUTTON"));
    SetClosable();
    Tabs& tabs = ui::Tabs({Text("CUSTOM_SKILL_RELOTTERY_TAB"), Text("CUSTOM_SKILL_ONE_TIME_TAB")});
    // The one-time tab is shown only if the constant is exactly "1". Its rows are still built when
    // the tab is hidden.
    tabs.Tab(1).SetActive(ConstMasterManager::Instance().GetString("CUSTOM_SKILL_ONE_TIME_DISPLAY") == "1");
    AddHeader(tabs.OnChange([this](int tab) { OpenTab(tab == 1); }));
    AddContent(relotteryListRoot = ui::MenuItemList().EmptyText(Text("UI_LIST_EMPTY")),
               oneTimeListRoot = ui::MenuItemList().EmptyText(Text("UI_LIST_EMPTY")));
    Scroller().Height(slotListHeight);
    AddFooter(noticeText = ui::Note());
}

// Fills both lists in one pass and then opens the first tab. It adds rows without clearing earlier
// ones, so it is meant to run once per dialog.
void CustomSkillListDialog::Show(const UserServantData& servant, CustomSkillSlotCallback callback) {
    const int servantId = servant.masterData->servant_id;
    auto slots = custom_skills::SlotsOf(*servant.masterData);
    // The sort is stable, so slots that open at the same level keep the order of `SlotsOf`: the
    // servant's own table before the extra one.
    std::ranges::stable_sort(slots, {}, &CustomSkillSettingMaster::open_lv);
    for (const CustomSkillSettingMaster* slot : slots) {
        const int current = ServantExtraDataManager::Instance().GetExtraData(servantId).SkillIn(slot->id);
        const bool isOpen = custom_skills::IsOpen(*slot, servantId, servant.lv);
        // The row of a filled one-time slot takes its text from the first entry of the skill
        // table, so a slot without entries must not reach it.
        if (slot->IsOneTime() && isOpen && current != 0 && SkillsOf(*slot).empty()) continue;
        MenuItemList& list = slot->IsOneTime() ? *oneTimeListRoot : *relotteryListRoot;
        // The button is pressed long after this method has returned, so the callback, the slot
        // pointer and the held skill are captured by value. The callback runs before the list
        // hides.
        list.CreateMenuItemAndGet<CustomSkillListDialogItem>(*slot, isOpen, current, [this, callback, slot, current] {
            callback(*slot, current);
            Hide();
        });
    }
    OpenTab(false);
    MenuDialog::Show();
}

// Both lists sit in the dialog's content at once, and a tab only switches which of them is active.
// The scroll position is set anew so that one list does not inherit it from the other.
void CustomSkillListDialog::OpenTab(bool isOneTime) {
    relotteryListRoot->SetActive(!isOneTime);
    oneTimeListRoot->SetActive(isOneTime);
    SetScrollPos(1);
    noticeText->SetText(
        Text(isOneTime ? "CUSTOM_SKILL_LIST_DIALOG_ONE_TIME_NOTICE" : "CUSTOM_SKILL_LIST_DIALOG_RELOTTERY_NOTICE"));
}

void CustomSkillConfirmDialog::Show(CustomSkillSlotCallback onOk, const CustomSkillSettingMaster& customSkillSetting,
                                    int currentSkillId) {
    // An empty slot costs `first_resource_id` and a filled one `resource_id`. With 5 and 7 there,
    // the first draw asks for bundle 5 and a redraw for bundle 7. These are ids, not amounts.
    const int price = customSkillSetting.PriceFor(currentSkillId);
    SetDataOkCancelDialog(Text(customSkillSetting.string_id), Text("CUSTOM_SKILL_CONFIRM_BODY"));
    ResourceList& resourceContainer = ui::ResourceList().SetCosts(price);
    AddContent(ui::Inset(resourceContainer));
    // A held skill brings the text about the existing skill, an empty one-time slot the one-time
    // notice, and an empty slot that can be redrawn no note at all.
    if (currentSkillId != 0 || customSkillSetting.IsOneTime()) {
        const char* alert = currentSkillId != 0 ? "UI_CUSTOMSKILL_EXISTING_TEXT" : "CUSTOM_SKILL_ONE_TIME_TYPE_NOTICE";
        Label& alertText = ui::Note(Text(alert)).Ink(theme.gold);
        AddContent(alertText);
    }
    // Without the resources the question can still be read but not accepted. `DrawSkill` tests the
    // price again before it draws.
    Button& okButton = GetButton(ok);
    okButton.SetInteractable(ResourceTableMasterManager::Instance().IsHaveResource(price));
    // The slot is captured by reference and used only when the dialog is answered, so it must
    // outlive this call. Any answer but `ok` is dropped.
    MenuDialog::Show([onOk, &customSkillSetting, currentSkillId](int pressed) {
        if (pressed == ok) onOk(customSkillSetting, currentSkillId);
    });
}

CustomSkillRouletteDialog::CustomSkillRouletteDialog() {
    SetTitle(Text("UI_CUSTOMSKILL_ROULETTE_TITLE"));
    skillText = ui::Label(theme.outlined).Wrap().Centered().Named("skill");
    AddHeader(skillContainer = ui::Stack(skillText).Background(theme.inset).Height(rouletteWindowHeight));
    // Starts disabled; `Spin` enables it once the result is on display.
    doneButton = AddButton(Text("UI_BUTTON_CLOSE")).Interactable(false).OnClick([this] { OnButtonClick(0); });
}

// `Spin` is started and not awaited, so this returns while the roulette is still running.
void CustomSkillRouletteDialog::Show(std::vector<EffectData> allEffectList, EffectData selectedSkill,
                                     Callback callback) {
    MenuDialog::Show(std::move(callback));
    Spin(std::move(allEffectList), std::move(selectedSkill));
}

// Takes its arguments by value because the routine goes on after `Show` has returned, and
// references to the caller's objects could dangle across `co_await`.
Routine CustomSkillRouletteDialog::Spin(std::vector<EffectData> allEffectList, EffectData selectedSkill) {
    // With the setting off there are no ticks, so nothing is awaited and the result appears at
    // once.
    const int ticks = Config::GetFlag(Config::CONFIG_TYPE::ROULETTE) ? rouletteTicks : 0;
    for (int tick = 0; tick < ticks; ++tick) {
        AudioManager::Instance().PlaySe("se_coinget_1", rouletteTickVolume);
        // The pick is given no weights, so the flicker says nothing about the real odds, and it
        // has no influence on `selectedSkill`.
        skillText->SetText(Random::Instance().Pick(allEffectList).description);
        // Each text starts off its place and slides back within one tick, arriving as the next one
        // is due.
        skillText->position.y = theme.gapLarge;
        Tween(skillText).MoveTo({0, 0}, rouletteTickLength);
        co_await rouletteTickLength;
    }
    AudioManager::Instance().PlaySe("skill_decide");
    SetTitle(Text("UI_CUSTOMSKILL_SELECT_TITLE"));
    doneButton->SetInteractable(true);
    skillText->SetText(selectedSkill.description).Ink(theme.good);
    skillContainer->Background(theme.cardSelected);
    Tween(skillText).PunchScale(0.25f, 0.5s);
    ParticleEffect& burst = ParticleEffect::PlayOnce(*skillContainer, "reward_burst");
    burst.scale = Vec2(canvasUnitsPerWorldUnit);
    burst.SetSiblingIndex(0);
}
