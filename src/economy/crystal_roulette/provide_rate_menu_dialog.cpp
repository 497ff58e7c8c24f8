/*
 * Fills a menu dialog with a description and one row per prize, pairing the two lists by index.
 */
#include "economy/crystal_roulette/provide_rate_menu_dialog.h"

#include "app/widgets/text_lines.h"
#include "engine/core/number_text.h"

void ProvideRateMenuDialog::Show(const std::vector<std::string>& textList, const std::vector<float>& perList,
                                 std::string descText, int perFixedPoint) {
    SetTitle(Text("UI_ROULETTE_RATE_TITLE"));
    SetClosable();
    SetBody(std::move(descText));
    Box& listContainer = ui::Inset();
    for (std::size_t i = 0; i < textList.size(); ++i) {
        // A percent list shorter than the texts makes at() throw; surplus percents are ignored.
        listContainer.Add(ui::KeyValue(textList[i], Text("UI_PER_DISP_TEXT", FixedText(perList.at(i), perFixedPoint))));
    }
    AddContent(listContainer);
    MenuDialog::Show();
}
