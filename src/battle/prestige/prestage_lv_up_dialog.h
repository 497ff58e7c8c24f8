#pragma once

#include <functional>
#include <string>

#include "app/dialogs/menu_dialog.h"

class ResourceList;

/// Sells the next prestige level, and stays open for the one after.
class PrestageLvUpDialog final : public MenuDialog {
public:
    PrestageLvUpDialog();
    static PrestageLvUpDialog& CreateInstance() { return Spawn<PrestageLvUpDialog>(); }
    /// Names the first stage of a run that starts from that level.
    static std::string ReturnStageText(int lv);

    void Show(std::function<void()> closeCallback);

private:
    void UpdateData();
    void LvUp();

    Handle<Widget> emblem;
    Handle<Label> lvText;
    Handle<Label> returnText;
    Handle<ResourceList> costRows;
    Handle<Button> lvUpButton;
};
