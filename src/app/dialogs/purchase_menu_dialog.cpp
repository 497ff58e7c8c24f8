/*
 * Asks for a purchase with one priced button and reduces the press to yes or no.
 */
#include "app/dialogs/purchase_menu_dialog.h"

#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "foundation/numbers/num_string_converter.h"

PurchaseMenuDialog::PurchaseMenuDialog() {
    SetClosable();
    AddFooter(heldText = ui::Note());
    // The only button made here, so it gets number 1, which `Show` takes as the yes.
    purchaseButton = AddButton(ui::PriceButton(""));
    sheet->Gap(theme.gap);
}

PurchaseMenuDialog& PurchaseMenuDialog::SetText(std::string body, std::string buttonTitle) {
    SetBody(std::move(body));
    purchaseButton->SetText(std::move(buttonTitle));
    return *this;
}

PurchaseMenuDialog& PurchaseMenuDialog::SetPrice(int price, GameMoney::TYPE currency) {
    purchaseButton->SetPrice(price, currency).Frozen();
    // The amount held is read now, and the text does not follow later changes of the wallet.
    heldText->SetText(Text("UI_HAVE_NUM", NumStringConverter::NumConvertToDispString(GameMoney::Get(currency))));
    return *this;
}

void PurchaseMenuDialog::Show(std::function<void(bool)> callback) {
    MenuDialog::Show([callback = std::move(callback)](int number) {
        if (callback) callback(number == 1);
    });
}
