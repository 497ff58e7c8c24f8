/*
 * Shows a title as a name on a plate image. Both `SetTitle` with a known id and `SetEmpty` go
 * through `ShowPlate`, which sets sprite, text and colour together and makes the frame visible. An
 * id without a row hides the frame and leaves its old content in place, so whichever call comes
 * last decides what is seen.
 */
#include "online/profile/user_title_frame.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui.h"
#include "foundation/master/string_master.h"
#include "online/profile/title_master.h"

namespace {

constexpr Vec2 plateSize{232, 36};
// Kept free at both ends of the plate, which leaves 232 - 2 * 26 = 180 of its width for the name.
constexpr float plateEndWidth = 26;
constexpr int plateCount = 5;

} // namespace

UserTitleFrame::UserTitleFrame() {
    // Starts hidden, because no title has been set yet.
    Size(plateSize.x, plateSize.y).Active(false);
    Add(frameImage = ui::Image().Stretched());
    Add(titleText = ui::Label(theme.small).Centered().Padding(plateEndWidth, 0));
}

UserTitleFrame& UserTitleFrame::SetTitle(int titleId) {
    const TitleMaster* row = TitleMasterManager::Instance().Get(titleId);
    if (!row) return Active(false);
    // A rarity from 1 to 5 picks the plate of that number. Any other falls back to the first
    // plate, so 7 gives plate 1, not 5.
    const int plate = row->rarity >= 1 && row->rarity <= plateCount ? row->rarity : 1;
    ShowPlate(std::to_string(plate), StringMasterManager::GetUserTitle(titleId), theme.ink);
    return *this;
}

UserTitleFrame& UserTitleFrame::SetTitle(std::string_view titleId) {
    // Text such as "abc" becomes 0 and takes the same path as a number, which hides the frame when
    // 0 has no row.
    return SetTitle(ParseInt(titleId).value_or(0));
}

UserTitleFrame& UserTitleFrame::SetEmpty(std::string text) {
    ShowPlate("empty", std::move(text), theme.inkMuted);
    return *this;
}

void UserTitleFrame::ShowPlate(std::string_view plate, std::string text, Color ink) {
    // Undoes the hiding by the constructor or by an earlier `SetTitle` that found no row.
    SetActive(true);
    frameImage->SetSprite(fmt::format("Sprite/ranking/title_frame_{}", plate));
    titleText->SetText(std::move(text)).Ink(ink);
}
