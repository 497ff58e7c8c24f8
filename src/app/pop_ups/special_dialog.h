#pragma once

#include <set>

#include "app/pop_ups/pop_up_dialog.h"
#include "app/pop_ups/special_dialog_master.h"
#include "engine/core/named_enum.h"

/// Shows a row of `SpecialDialogMaster`, pays its reward and runs its action. Even a boss's countdown waits for it.
class SpecialDialog final : public PopUpDialog {
public:
    /// A picture over the text; the same with Lumi speaking it; the servants of the reward over the text.
    NAMED_MEMBER_ENUM(Template, SpecialDialogPicture, SpecialDialogChara, SpecialDialogServant);

    SpecialDialog(Template layout, SpecialDialogMaster row, Callback onClose);

    void OnButtonClick(std::string_view buttonName) override;
    bool Hide() override;

private:
    void OnCreate() override;

    void SetStageBonus();
    void SetMessage(Template layout);
    void AddButtons();

    Routine ExecShare(std::string buttonName);
    void ExecAction(std::string_view buttonName);
    void ExecActionReward(std::string_view buttonName);

    SpecialDialogMaster master;
    Handle<Label> bodyText;
    std::set<std::string> paidButtons;
};
