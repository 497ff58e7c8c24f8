#pragma once

#include "collection/detail/detail_dialog.h"

class AttentionBadge;
class HeadBodyTextContainer;
class Servant;
class ServantPreview;
class Showcase;
struct CustomSkillSettingMaster;
struct ServantMaster;
struct UserServantData;

/// The sheet of a servant. Its illustration opens the preview, and its figure attacks when tapped. Below them are its
/// attack, its effects and its profile; the player's own servants also have their custom skills here.
class ServantDetailDialog final : public DetailDialog {
public:
    ServantDetailDialog(int servantId, SelectMenuMode mode);

    /// A filled sheet, for the caller to show. Level 0 stands for the saved level, or for 1 in a sample.
    static ServantDetailDialog& GetDetailDialog(int servantId, SelectMenuMode selectMenuMode, int lv = 0,
                                                std::string notice = {});
    /// The panel's sheet, whose buttons place, level and share.
    static void ShowOwnCopy(int servantId, SelectMenuMode mode);

    /// False when the preview is not showing.
    bool ClosePreview();

private:
    Widget& SetServantIllust();
    Widget& BuildFigureStand();
    void SetDetailDialogCharaObj();
    /// Stands the figure on the sheet's stage.
    void SetCharaObj(Servant& charaObj);
    void SetDetailDialogData();

    UserServantData RecordAt(int level) const;
    void UpdateDetailDialogData(int level = 0);
    std::string AttackText(const UserServantData& servant) const;
    std::string DuplicationBonusText(int duplicationCount) const;
    std::string EffectText(const UserServantData& servant) const;
    void UpdateStoryOpenLevel(int currentLevel);

    void CarryOut(std::string_view buttonName);
    void PlayCharaAnimation();
    void OnCharaClick() { PlayCharaAnimation(); }
    /// After the servant has changed: the sheet, the stage and the panel.
    void UpdateServantDetailDialog();

    void UpdateCustomSkill(int currentLevel);
    void OnCustomSkillButtonClicked();
    void OnCustomSkillSelect(const CustomSkillSettingMaster& slot, int currentSkillId);
    void OnChangeCustomSkill(const CustomSkillSettingMaster& slot, int currentSkillId);

    const ServantMaster& master;
    Handle<Showcase> charaPosObj;
    Handle<Servant> servantComponent;
    Handle<ServantPreview> servantPreview;
    Handle<Label> attackText;
    Handle<Label> spStatusText;
    Handle<HeadBodyTextContainer> duplicationBonusText;
    Handle<HeadBodyTextContainer> storyOpenLevelText;
    Handle<Button> customSkillButton;
    Handle<AttentionBadge> customSkillButtonMark;
};
