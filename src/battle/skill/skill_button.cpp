/*
 * Takes one skill frame through its cycle of charging, charged, running and charging again.
 * SetSkillData starts the first charge, Update polls it, a tap starts the skill, and EndSkill
 * begins the next charge. The remaining charge is always derived from the date saved under
 * lastUseKey, while a running skill adds up frame times. What StartEffect sets going, EndEffect
 * takes back by the same effect type.
 */
#include "battle/skill/skill_button.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/effects/ui_effect.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/skill/skill_manager.h"
#include "battle/skill/skill_master.h"
#include "battle/status/status_manager.h"
#include "battle/summon/summon.h"
#include "engine/animation/particle_effect.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/layers.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "quests/log/log_manager.h"

namespace {

constexpr float side = 92;
constexpr float timerHeight = 30;
// The fill of a short charge moves visibly, and so is refreshed more often.
constexpr float shortChargeSec = 60;
constexpr float shortChargeRefreshSec = 0.1f;
constexpr float longChargeRefreshSec = 1;

// The effect types that StartEffect holds back by hit_delay.
bool IsBlow(EffectType type) {
    return type == EffectType::EXEC_PER_DAMAGE || type == EffectType::EXEC_HP_PER_DAMAGE;
}

} // namespace

SkillButton::SkillButton(int frameId) : Widget(fmt::format("skill{}", frameId)), frameId(frameId) {
    // The same icon lies here twice: a dimmed one below, and one in full colour above it that
    // ShowTime fills clockwise.
    iconImage = ui::Icon(side).Tint(theme.dimmed);
    timerImage = ui::Icon(side);
    timerText = ui::Label(theme.outlined).Size(side, timerHeight).At(Anchor::Bottom, {0, -theme.gapSmall});
    execButton = ui::Button(theme.bare, ui::Stack(iconImage, timerImage)).Silent().OnClick([this] { OnButtonClick(); });
    // Inactive until SetSkillData brings a skill. Update reads masterData unchecked, and so counts
    // on an empty button being inactive.
    With(execButton, timerText).Size(side).Active(false);
}

void SkillButton::SetSkillData(SkillData data) {
    // Compares the master rows by address. A level-up therefore swaps in the new effect data but
    // leaves a charge or a running skill undisturbed.
    const bool isSameSkill = skillData.masterData == data.masterData;
    skillData = std::move(data);
    if (isSameSkill) return;

    SetActive(true);
    lastUseKey = GetSkillLastUseDateSaveKey();
    const Sprite icon = SpriteLoader::LoadSkillIcon(skillData.masterData->icon_sprite);
    iconImage->SetSprite(icon);
    timerImage->SetSprite(icon);
    // Without celebration, as a skill found charged when the scene loads has not just become
    // ready.
    BeginCharging(false);
}

void SkillButton::Reset(int dungeonId) {
    // Must come before skillData is cleared, because EndEffect reads the effect type and the skill
    // id from it.
    if (isDuringSkill) EndEffect();
    SaveWrapper::DeleteKey(GetSkillLastUseDateSaveKey(dungeonId));
    skillData = {};
    isSkillAvailable = isDuringSkill = false;
    SetActive(false);
}

void SkillButton::OnButtonClick() {
    if (isSkillAvailable && StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_UI_TAP)) StartSkill();
}

// Changes only the saved date, so the button catches up at its next refresh in Update. For a
// running skill it has no lasting effect, as EndSkill stamps the date again.
void SkillButton::RecoverChargeSec() {
    if (skillData.HasSkill()) SaveWrapper::ResetDate(lastUseKey);
}

double SkillButton::GetSkillChargeRemainSec() const {
    // Asks for the charge time afresh instead of using skillChargeSec, so the result can differ
    // from the timer on the button if effects have changed since the charge began.
    return skillData.HasSkill() ? RemainOf(StatusManager::Instance().GetSkillChargeSec(*skillData.masterData)) : 0;
}

std::string SkillButton::GetSkillLastUseDateSaveKey(int dungeonId) const {
    return fmt::format("{}_{}", GlobalSaveDataManager::DungeonKey("SKILL_LAST_USE_DATE_SAVE_KEY_", dungeonId), frameId);
}

void SkillButton::Update() {
    if (isDuringSkill) {
        UpdateDuringSkillState();
    } else if (!isSkillAvailable) {
        updateTimer += Time::Delta();
        // Goes by the master's charge time, not by skillChargeSec, so effects do not alter a
        // skill's refresh rate. Exactly 60 s still counts as short.
        const bool isShort = skillData.masterData->charge_sec <= shortChargeSec;
        const float chargeTimerUpdateInterval = isShort ? shortChargeRefreshSec : longChargeRefreshSec;
        if (updateTimer >= chargeTimerUpdateInterval) UpdateChargingSkillState(true);
    }
}

double SkillButton::RemainOf(double chargeSec) const {
    // Stops at 0, which UpdateChargingSkillState tests for exactly. Of a 30 s charge, 18 s remain
    // after 12 s, and 0 after 45 s.
    return std::max(0.0, chargeSec - SaveWrapper::GetPassedSec(lastUseKey));
}

void SkillButton::BeginCharging(bool celebrates) {
    // Read once per charge, so that effects gained halfway do not make the timer jump.
    skillChargeSec = StatusManager::Instance().GetSkillChargeSec(*skillData.masterData);
    timerText->Ink(theme.ink);
    UpdateChargingSkillState(celebrates);
}

void SkillButton::UpdateChargingSkillState(bool celebrates) {
    updateTimer = 0;
    const double remain = RemainOf(skillChargeSec);
    isSkillAvailable = remain == 0;
    // The icon fills up as the charge goes on: 18 s left of 30 s gives 1 - 0.6 = 0.4. A charge
    // time of 0 counts as full and avoids a division by zero.
    ShowTime(remain, skillChargeSec > 0 ? 1 - remain / skillChargeSec : 1);
    if (isSkillAvailable && celebrates) {
        PlayUiEffect(*this, "skill_charged");
        Tween(execButton).PunchScale(0.2f, 0.4s);
    }
}

void SkillButton::UpdateDuringSkillState() {
    duringSkillTimer += Time::Delta();
    const float remain = skillEffectSec - duringSkillTimer;
    if (remain > 0) {
        // Here the icon drains instead: 4 s left of 10 s gives 0.4. A duration of 0 never gets
        // this far, so it is not divided by.
        ShowTime(remain, remain / skillEffectSec);
    } else {
        EndSkill();
    }
}

void SkillButton::ShowTime(double remainSec, double filledShare) {
    // Callers must settle isSkillAvailable before they come here, or the button keeps the wrong
    // state until the next refresh.
    execButton->SetInteractable(isSkillAvailable);
    timerImage->SetFill(static_cast<float>(std::clamp(filledShare, 0.0, 1.0)), Fill::Clockwise);
    // The added second keeps the label from reading 00:00 while time is left: 0.4 s shows 00:01,
    // and 64.2 s shows 01:05. Minutes run on past 59, as there is no hour part.
    const int seconds = SaturateToInt(remainSec + 1);
    timerText->SetText(remainSec > 0 ? fmt::format("{:02}:{:02}", seconds / 60, seconds % 60) : "");
}

void SkillButton::StartSkill() {
    const SkillMaster& skill = *skillData.masterData;
    isSkillAvailable = false;
    isDuringSkill = true;
    duringSkillTimer = 0;
    // Fixed at the start, so a level-up during the skill does not change how long this use lasts.
    skillEffectSec = StatusManager::Instance().GetSkillEffectSec(skill, skillData.effectData);
    // If the game closes while the skill runs, this is the date that it finds later, and the
    // charge counts from the press. Otherwise EndSkill moves the date to the end of the effect.
    SaveWrapper::SetDateNow(lastUseKey);
    LogManager::AddLog(LogManager::SKILL, 1, {.skillId = skill.skill_id});

    AudioManager::Instance().PlaySe("flash");
    timerText->Ink(theme.gold);
    PlayUiEffect(*this, "skill_start");
    // Kept in a handle, unlike the effect before it, because it has to last until EndEffect
    // destroys it.
    skillEffectUsingObj = PlayUiEffect(*execButton, "skill_using");
    if (!skill.effect_prefab.empty()) {
        ParticleEffect& effect = Spawn<ParticleEffect>(skill.effect_prefab);
        effect.destroyWhenDone = true;
        effect.position = EnemyManager::skillHitPos;
        effect.sorting = Sorting{layers::stage_character_effect, 1};
    }
    SkillManager::ShowSkillCutin(skill);

    StartEffect();
    // Last, as a skill without a duration ends here.
    UpdateDuringSkillState();
}

void SkillButton::EndSkill() {
    isDuringSkill = false;
    SaveWrapper::SetDateNow(lastUseKey);
    BeginCharging(true);
    EndEffect();
}

void SkillButton::StartEffect() {
    const EffectData& effect = skillData.effectData;
    const int skillId = skillData.masterData->skill_id;
    // Tested first, so that a blow gets its delay whatever IsInstantEffect says of its type.
    if (IsBlow(effect.effect_type)) {
        // Captures copies, because by the time the blow lands a Reset may have emptied skillData
        // or a level-up replaced it.
        After(Seconds(skillData.masterData->hit_delay), [effect, skillId] {
            AudioManager::Instance().PlaySe("cannon1");
            AudioManager::Instance().PlaySe("punch-high2");
            StatusManager::Instance().ExecEffect(effect, skillId);
        });
    } else if (IsInstantEffect(effect.effect_type)) {
        StatusManager::Instance().ExecEffect(effect);
    } else if (effect.effect_type == EffectType::SUMMON_WEAPON) {
        summonObj = Summon::Call(effect.WholeArg(), EnemyManager::skillHitPos);
    } else {
        // Filed under the skill's id, by which EndEffect removes it again.
        StatusManager::Instance().AddEffect(StatusEffect::FROM_TYPE::SKILL, skillId, effect);
    }
}

// Serves both a skill that has run out and one that Reset cuts short. Instant effects need no
// removal.
void SkillButton::EndEffect() {
    if (skillEffectUsingObj) skillEffectUsingObj->Destroy();
    const EffectType type = skillData.effectData.effect_type;
    if (type == EffectType::SUMMON_WEAPON) {
        if (summonObj) summonObj->RemoveFromStage();
    } else if (!IsInstantEffect(type)) {
        StatusManager::Instance().RemoveEffect(StatusEffect::FROM_TYPE::SKILL, skillData.masterData->skill_id);
    }
}
