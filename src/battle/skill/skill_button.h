#pragma once

#include <string>

#include "battle/skill/skill_data.h"
#include "engine/ui/widget.h"

class Button;
class Image;
class Label;
class Summon;

/// The button of one skill frame, which is empty, charging, charged or running. The charge goes by the device's clock
/// from a saved date, and so goes on while the game is closed; a running skill goes by frames and is never saved.
class SkillButton final : public Widget {
public:
    explicit SkillButton(int frameId);

    /// The skill that it already holds only takes its new level.
    void SetSkillData(SkillData data);
    /// Empties it, and forgets this frame's last use in that dungeon.
    void Reset(int dungeonId);
    void OnButtonClick();

    void RecoverChargeSec();
    double GetSkillChargeRemainSec() const;
    /// A dungeon id of 0 is the current dungeon.
    std::string GetSkillLastUseDateSaveKey(int dungeonId = 0) const;

private:
    void Update() override;

    double RemainOf(double chargeSec) const;
    void BeginCharging(bool celebrates);
    void UpdateChargingSkillState(bool celebrates);
    void UpdateDuringSkillState();
    void ShowTime(double remainSec, double filledShare);
    void StartSkill();
    void EndSkill();
    void StartEffect();
    void EndEffect();

    int frameId;
    SkillData skillData;
    /// Kept, because a quest changes the current dungeon while this scene still runs.
    std::string lastUseKey;
    bool isSkillAvailable = false;
    bool isDuringSkill = false;
    float updateTimer = 0;
    float duringSkillTimer = 0;
    float skillEffectSec = 0;
    double skillChargeSec = 0;

    Handle<Button> execButton;
    Handle<Image> iconImage;
    Handle<Image> timerImage;
    Handle<Label> timerText;
    Handle<Node> skillEffectUsingObj;
    Handle<Summon> summonObj;
};
