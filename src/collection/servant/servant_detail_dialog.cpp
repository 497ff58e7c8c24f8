#include "collection/servant/servant_detail_dialog.h"

#include "app/dialogs/help_dialog_button.h"
#include "app/dialogs/scroll_help_dialog.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "battle/units/servant.h"
#include "collection/custom_skill/custom_skill_dialogs.h"
#include "collection/custom_skill/custom_skills.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_looks.h"
#include "collection/servant/servant_manager.h"
#include "engine/core/text.h"
#include "engine/ui/showcase.h"
#include "foundation/master/const_master.h"
#include "foundation/master/string_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/resources/resource_table_master.h"

namespace {

using Trait = AttributeMaster::TYPE;

constexpr Vec2 illustSize{215, 280};
constexpr float figureZoom = 112;
constexpr float figureLift = 10;
constexpr float haloSide = 420;
constexpr std::string_view customSkillColor = "#19CD94";

void ShowHelpDialog() {
    Spawn<ScrollHelpDialog>(Text("UI_HELPDIALOG_SERVANT_TITLE"))
        .AddSection(Text("UI_SERVANT_DETAIL_ATTACK"), Text("UI_SERVANT_HELP_ATTACK"))
        .AddSection(Text("UI_DETAIL_EFFECTS"), Text("UI_SERVANT_HELP_EFFECTS"))
        .AddSection(Text("UI_SERVANT_DETAIL_DUPLICATION"), Text("UI_SERVANT_HELP_DUPLICATION"))
        .AddSection(Text("UI_DETAIL_LV_UP"), Text("UI_DETAIL_HELP_LV_UP"))
        .AddSection(Text("UI_DETAIL_HELP_BOOST_HEAD"), Text("UI_DETAIL_HELP_BOOST"))
        .Initialize();
}

Widget& TraitChip(Trait trait, int traitId) {
    const AttributeMasterManager& traits = AttributeMasterManager::Instance();
    return ui::Row(ui::Icon(traits.GetSprite(trait, traitId), theme.iconTiny),
                   ui::Label(traits.GetNameString(trait, traitId), theme.small).Ink(theme.ink))
        .Gap(theme.gapSmall)
        .Background(theme.pill);
}

std::string TagText(const ServantMaster& master) {
    std::vector<std::string> names;
    for (const int tag : master.tag_list)
        names.push_back(AttributeMasterManager::Instance().GetNameString(Trait::TAG, tag));
    return names.empty() ? Text("UI_EFFECT_NOTHING") : text::Join(names, "/");
}

} // namespace

ServantDetailDialog::ServantDetailDialog(int servantId, SelectMenuMode mode)
    : DetailDialog(DETAIL_DIALOG_TYPE::SERVANT, servantId, mode),
      master(ServantMasterManager::Instance().Get(servantId)) {
    AddHelpButton(ShowHelpDialog);
    stage->Add(ui::Row(SetServantIllust(), BuildFigureStand().Grow().FillHeight()));
    AddHeader(ui::Row(ui::Label(Text("UI_SERVANT_DETAIL_ATTACK"), theme.small),
                      attackText = ui::Label(theme.heading).AlignText(TextAlign::Right).Grow()));
    SetDetailDialogData();

    customSkillButton = ui::Button("", theme.accent).Named("custom_skill").Active(false).Grow();
    customSkillButton->With(customSkillButtonMark = ui::AttentionBadge()).OnClick([this] {
        OnCustomSkillButtonClicked();
    });
    AddAction(*customSkillButton);
    Add(servantPreview = Make<ServantPreview>(master));
}

ServantDetailDialog& ServantDetailDialog::GetDetailDialog(int servantId, SelectMenuMode selectMenuMode, int lv,
                                                          std::string notice) {
    auto& dialog = Spawn<ServantDetailDialog>(servantId, selectMenuMode);
    dialog.UpdateDetailDialogData(lv);
    dialog.SetDetailDialogCharaObj();
    dialog.SetNotice(std::move(notice));
    return dialog;
}

void ServantDetailDialog::ShowOwnCopy(int servantId, SelectMenuMode mode) {
    ServantDetailDialog& dialog = GetDetailDialog(servantId, mode);
    dialog.SetButtonClickCallback([&dialog](std::string_view buttonName) { dialog.CarryOut(buttonName); });
    dialog.Show();
    if (!ServantManager::HasPlacedByHand()) return;
    HelpDialogButton::CheckAndShowDialog(
        "servant_open", "UI_HELPDIALOG_SERVANT_TITLE",
        HelpDialogButton::Names{"UI_HELPDIALOG_SERVANT_BODY_1", "UI_HELPDIALOG_SERVANT_BODY_2"},
        HelpDialogButton::Names{"help_servant_1", "help_servant_2"});
}

bool ServantDetailDialog::ClosePreview() {
    return servantPreview->OnClose();
}

Widget& ServantDetailDialog::SetServantIllust() {
    Widget& servantIllustButton = Make<ServantLargeIllust>().UpdateIllust(master).Size(illustSize.x, illustSize.y);
    servantIllustButton.Add(
        ui::Icon("Sprite/ui/info", theme.iconSmall).At(Anchor::BottomRight, {-theme.gapSmall, theme.gapSmall}));
    return servantIllustButton.Named("illust").OnClick([this] { servantPreview->Show(); });
}

Widget& ServantDetailDialog::BuildFigureStand() {
    auto& voiceButton = Make<ServantVoiceButton>();
    voiceButton.SetVoiceId(master.voice_id);
    charaPosObj = ui::Showcase(figureZoom).Padding(0, figureLift).Named("figure").OnClick([this] { OnCharaClick(); });
    Box& traits =
        ui::Row(TraitChip(Trait::ATTRIBUTE, master.attribute), TraitChip(Trait::BATTLE_TYPE, master.battle_type));
    return ui::Stack(Halo(master.rarity, haloSide), charaPosObj,
                     ui::Lines(rarityNode->AlignX(Align::Center), traits.Gap(theme.gapSmall))
                         .At(Anchor::Top, {0, -theme.gapSmall}),
                     voiceButton.At(Anchor::BottomRight, {-theme.gapSmall, theme.gapSmall}))
        .Background(theme.inset)
        .Padding(0)
        .Clipped();
}

void ServantDetailDialog::SetDetailDialogCharaObj() {
    Servant& charaObj = Servant::ForDisplay(ServantManager::GetUserServant(id));
    SetCharaObj(charaObj);
    charaObj.SetSmileAnimator(true);
}

void ServantDetailDialog::SetCharaObj(Servant& charaObj) {
    servantComponent = charaPosObj->Show(charaObj);
}

void ServantDetailDialog::PlayCharaAnimation() {
    servantComponent->PlayAnimation();
}

void ServantDetailDialog::SetDetailDialogData() {
    SetRarity(master.rarity);
    descText->SetText(StringMasterManager::GetServantDesc(master.servant_id));
    HeadBodyTextContainer& intervalText = ui::KeyValue(Text("UI_SERVANT_DETAIL_INTERVAL"),
                                                       Text("UI_SERVANT_DETAIL_INTERVAL_NUM", master.attack_interval));
    HeadBodyTextContainer& tagListText = ui::KeyValue(Text("UI_SERVANT_DETAIL_TAGS"), TagText(master));
    AddContent(ui::Section(Text("UI_DETAIL_EFFECTS")), spStatusText = EffectList(),
               ui::Section(Text("UI_DETAIL_PROFILE")), descText,
               ui::Inset(intervalText, duplicationBonusText = ui::KeyValue(Text("UI_SERVANT_DETAIL_DUPLICATION")),
                         tagListText, storyOpenLevelText = ui::KeyValue(Text("UI_SERVANT_DETAIL_STORIES"))));
}

UserServantData ServantDetailDialog::RecordAt(int level) const {
    if (level == 0) {
        return IsSample() ? ServantManager::GetUserServantDataFromLv(id, 1, 0, 0) : ServantManager::GetUserServant(id);
    }
    const int duplicates = IsFromPanel() ? ServantManager::GetServantDuplicationCount(id) : 0;
    return ServantManager::GetUserServantDataFromLv(id, level, ServantManager::GetServantLimitBreakCount(id),
                                                    duplicates);
}

void ServantDetailDialog::UpdateDetailDialogData(int level) {
    const UserServantData servant = RecordAt(level);
    const int breaks = servant.limitBreakCount;
    SetTitle(StringMasterManager::GetServantName(master.servant_id) +
             (breaks > 0 ? Text("UI_NAME_AFTER_LIMIT_BREAK_COUNT", breaks) : ""));
    SetLevel(servant.lv, servant.maxLv);
    if (servant.lv < servant.maxLv) {
        const ServantBaseMaster& step = ServantBaseMasterManager::Instance().Get(master.base_id, servant.lv);
        SetLvUpStep(step.resource_table_id, step.success_per, ServantManager::GetLvUpBonusAddSuccessPer(id),
                    step.is_limit_break);
    } else {
        SetLvMax();
    }
    attackText->SetText(AttackText(servant));
    duplicationBonusText->SetValue(DuplicationBonusText(servant.duplicationCount));
    UpdateStoryOpenLevel(servant.lv);
    spStatusText->SetText(EffectText(servant));
    SetScrollPos(1);
    UpdateCustomSkill(servant.lv);
}

std::string ServantDetailDialog::AttackText(const UserServantData& servant) const {
    const auto perSecondAt = [&](int level) {
        const float attack = ServantManager::GetServantAttack(master, level, servant.duplicationCount);
        return Text("UI_NUM_COUNT", NumStringConverter::NumConvertToDispString(attack / master.attack_interval));
    };
    std::string line = perSecondAt(servant.lv);
    if (servant.lv >= servant.maxLv) return line;
    if (IsOwnCopy()) line += Colored(gainColor, Text("UI_NEXT_LV_PARAM", perSecondAt(servant.lv + 1)));
    return line + Text("SERVANT_MAX_ATTACK", plainColor, perSecondAt(servant.maxLv));
}

std::string ServantDetailDialog::DuplicationBonusText(int duplicationCount) const {
    const ServantDuplicationMasterManager& bonuses = ServantDuplicationMasterManager::Instance();
    const auto percentAt = [&](int count) {
        // The nudge keeps a factor that lies just under its decimal value from losing a percent.
        return SaturateToInt(bonuses.GetAttackBonus(master.duplication_id, count) * 100 + 0.001f) - 100;
    };
    const int most = bonuses.GetMaxDuplicationCount(master.duplication_id);
    return Text(duplicationCount < most ? "STATUS_DUPLICATION_BONUS" : "STATUS_DUPLICATION_BONUS_MAX", gainColor,
                percentAt(duplicationCount), plainColor, percentAt(most));
}

std::string ServantDetailDialog::EffectText(const UserServantData& servant) const {
    std::vector<std::string> lines;
    for (const EffectData& effect : servant.effectDataList) {
        if (effect.effect_id == master.effect_id) {
            lines.push_back(EffectLine(effect, servant.lv < servant.maxLv && !IsSample()));
        } else if (IsFromPanel()) {
            lines.push_back(Colored(customSkillColor, effect.description));
        }
    }
    return lines.empty() ? Text("UI_EFFECT_NOTHING") : text::Join(lines, "\n");
}

void ServantDetailDialog::UpdateStoryOpenLevel(int currentLevel) {
    std::vector<std::string> levels;
    for (const int level : master.story_levels) {
        levels.push_back(level > currentLevel ? Colored(lockedColor, std::to_string(level)) : std::to_string(level));
    }
    storyOpenLevelText->SetValue(levels.empty() ? Text("UI_EFFECT_NOTHING") : text::Join(levels, " "));
}

void ServantDetailDialog::CarryOut(std::string_view buttonName) {
    ServantManager& manager = ServantManager::Instance();
    if (buttonName == "select") {
        manager.StartServantSetMode(id);
    } else if (buttonName == "unEquip") {
        manager.UnEquip(id);
    } else if ((buttonName == "lvup" || buttonName == "limitBreak") && ServantManager::ExecLvUp(id)) {
        UpdateServantDetailDialog();
        manager.CheckCharacterStory(id);
    } else if (buttonName == "lvup_failure" && ServantManager::UseLvUpCost(id)) {
        ServantManager::AddLvUpBonusAddSuccessPer(id, AddSuccessPer());
        UpdateDetailDialogData();
        manager.UpdateMenuPanel();
    } else if (buttonName == "share") {
        Share("SHARE_TEXT_SERVANT", StringMasterManager::GetServantName(id), "servant");
    }
}

void ServantDetailDialog::UpdateServantDetailDialog() {
    PlayCharaAnimation();
    UpdateDetailDialogData();
    ServantManager::Instance().RefreshDeck();
}

void ServantDetailDialog::UpdateCustomSkill(int currentLevel) {
    const int unlockLevel = ConstMasterManager::Instance().GetInt("CUSTOM_UNLOCK_LEVEL");
    customSkillButton->SetActive(IsFromPanel() && unlockLevel != 0);
    const CustomSkillSettingMaster* slot = CustomSkillSettingMasterManager::Instance().GetByAttibute(master.attribute);
    const bool isUnlocked = slot && currentLevel >= unlockLevel;
    customSkillButton->Interactable(isUnlocked)
        .SetText(isUnlocked ? Text("UI_CUSTOMSKILL_UNLOCKED_BUTTON")
                            : Text("UI_CUSTOMSKILL_LOCKED_BUTTON", unlockLevel));
    customSkillButtonMark->SetOn(isUnlocked &&
                                 ResourceTableMasterManager::Instance().IsHaveResource(slot->resource_id));
}

void ServantDetailDialog::OnCustomSkillButtonClicked() {
    Spawn<CustomSkillListDialog>().Show(ServantManager::GetUserServant(id),
                                        Guard(std::bind_front(&ServantDetailDialog::OnCustomSkillSelect, this)));
}

void ServantDetailDialog::OnCustomSkillSelect(const CustomSkillSettingMaster& slot, int currentSkillId) {
    Spawn<CustomSkillConfirmDialog>().Show(Guard(std::bind_front(&ServantDetailDialog::OnChangeCustomSkill, this)),
                                           slot, currentSkillId);
}

void ServantDetailDialog::OnChangeCustomSkill(const CustomSkillSettingMaster& slot, int currentSkillId) {
    const std::optional<custom_skills::Draw> draw = custom_skills::DrawSkill(id, slot, currentSkillId);
    if (!draw) return;
    Spawn<CustomSkillRouletteDialog>().Show(draw->candidates, draw->drawn,
                                            Guard([this](int) { UpdateServantDetailDialog(); }));
}
