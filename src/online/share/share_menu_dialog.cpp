/*
 * Lets the player share, pay crystals or cancel, and reports one result to the opener. A wired
 * button sends its name to `OnButtonClick`, which cancels, asks for crystals or starts a share. A
 * share hides the dialog, waits for the capture and the handover, and then ends in `Finish` like
 * the other ways out. `hasShared` and `resultCallback` keep late presses from changing or
 * repeating the result.
 */
#include "online/share/share_menu_dialog.h"

#include <utility>

#include "app/dialogs/purchase_menu_dialog.h"
#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "battle/dungeon/dungeon_manager.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/share/share_manager.h"

namespace {

constexpr float pictureHeight = 200;
/// Time for the other app to come up, before the reward plays behind it.
constexpr Seconds handOverTime = 1s;

} // namespace

ShareMenuDialog::ShareMenuDialog() {
    SetTitle(Text("UI_DIALOG_SHARE_TITLE"));
    SetClosable();
    // Closing takes the same way as the cancel button, so the opener hears a result here too.
    closeButton->OnClick([this] { HideByCloseButton(); });
    AddHeader(ui::Image("Sprite/special_dialog/share").Height(pictureHeight));

    const auto target = [this](std::string_view key, std::string name) -> Button& {
        return Wire(ui::Button(Text(key), theme.accent).Compact(), std::move(name));
    };
    Wire(*(crystalButton = ui::PriceButton(Text("UI_DIALOG_SHARE_OPEN"), theme.positive)), "crystal");
    // The name "share" matches no single app, so `TypeOfButton` turns it into `ALL`.
    AddContent(Wire(ui::Button(Text("UI_DIALOG_SHARE_ALL"), theme.primary).SetIcon("Sprite/ui/share"), "share"),
               ui::Row(target("UI_DIALOG_SHARE_POST", "twitter"), target("UI_DIALOG_SHARE_CHAT", "line"),
                       target("UI_DIALOG_SHARE_FRIENDS", "facebook"))
                   .Equal(),
               ui::Divider(), secondBodyText = ui::Note());
    AddFooter(ui::Row(Wire(ui::Button(Text("UI_BUTTON_CANCEL")), "cancel").FillHeight(), crystalButton).Equal());
}

Button& ShareMenuDialog::Wire(Button& button, std::string name) {
    return button.Named(name).OnClick([this, name] { OnButtonClick(name); });
}

ShareMenuDialog& ShareMenuDialog::SetRewardMoneyString(const std::string& reward) {
    SetBody(Text("UI_DIALOG_SHARE_BODY1", reward));
    secondBodyText->SetText(Text("UI_DIALOG_SHARE_BODY2", reward));
    return *this;
}

ShareMenuDialog& ShareMenuDialog::SetPrice(int crystals) {
    price = crystals;
    crystalButton->SetPrice(price, GameMoney::TYPE::IAP_ITEM);
    return *this;
}

void ShareMenuDialog::Show(std::function<void(RESULT_TYPE)> callback) {
    resultCallback = std::move(callback);
    MenuDialog::Show();
}

void ShareMenuDialog::OnButtonClick(std::string_view buttonName) {
    // A player who has shared has earned the reward, whatever is pressed while it is on its way.
    if (hasShared) return Finish(RESULT_TYPE::SHARE);
    if (buttonName == "cancel") return Finish(RESULT_TYPE::CANCEL);
    if (buttonName == "crystal") return AskForCrystals();
    Share(buttonName);
}

bool ShareMenuDialog::HideByCloseButton() {
    OnButtonClick("cancel");
    return true;
}

void ShareMenuDialog::AskForCrystals() {
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text("UI_DIALOG_USE_CRYSTAL"), Text("UI_BUTTON_USE_CRYSTAL"))
        .SetPrice(price, GameMoney::TYPE::IAP_ITEM)
        .Show(Guard([this](bool confirmed) {
            if (confirmed) Finish(RESULT_TYPE::CRYSTAL);
        }));
}

void ShareMenuDialog::Share(std::string_view buttonName) {
    const ShareManager::SHARE_TYPE type = ShareManager::TypeOfButton(buttonName);
    // A current stage of 4 is told as stage 5 in the message.
    const std::string message = Text("SHARE_TEXT_STAGE", GlobalSaveDataManager::GetCurrentStage() + 1,
                                     DungeonManager::Instance().GetEnemyName());
    // Hidden before the capture, which waits for the next frame first, so that the dialog is not
    // in the picture.
    SetActive(false);
    ShareManager::ShareFullCapture(message, Define::SHARE_URL(), type, Guard([this, type](bool shared) {
                                       SetActive(true);
                                       // Set before the wait below, so a press during that second
                                       // already ends in `SHARE`, not in `CANCEL` or a crystal
                                       // payment.
                                       hasShared = shared;
                                       if (!shared) return;
                                       if (type == ShareManager::SHARE_TYPE::TWITTER) return Finish(RESULT_TYPE::SHARE);
                                       After(handOverTime, [this] { Finish(RESULT_TYPE::SHARE); });
                                   }));
}

void ShareMenuDialog::Finish(RESULT_TYPE result) {
    Hide();
    // The callback is taken out before it runs. If a press finishes the dialog during the handover
    // wait, the timer's later `Finish` finds null and reports nothing, so the opener does not pay
    // twice.
    if (const auto callback = std::exchange(resultCallback, nullptr)) callback(result);
}
