/*
 * Builds widgets from the rows of a resource bundle: tappable rewards, costs with the held amount,
 * or a titled line with a tick. The setters clear the old children before adding new ones, so a
 * list can be filled again.
 */
#include "app/rewards/resource_list.h"

#include <algorithm>

#include "online/profile/user_title_frame.h"

namespace {

constexpr std::size_t mostRewardsAbreast = 4;

} // namespace

ResourceList& ResourceList::SetRewards(int bundleId, ResourceContainer::SIZE size) {
    DestroyChildren();
    for (const ResourceTableMaster& row : ResourceTableMasterManager::Instance().GetList(bundleId)) {
        Add(ResourceContainer::CreateInstance(size).SetResourceTableData(row));
    }
    return *this;
}

ResourceList& ResourceList::SetCosts(int bundleId) {
    DestroyChildren();
    for (const ResourceTableMaster& row : ResourceTableMasterManager::Instance().GetList(bundleId)) {
        Add(ResourceContainerSubText::CreateInstance().SetResourceTableRequireData(row));
    }
    return *this;
}

ResourceTitleContainer& ResourceTitleContainer::SetTitle(int titleId) {
    DestroyChildren();
    Add(Make<UserTitleFrame>().SetTitle(titleId).AlignX(Align::Center));
    return *this;
}

TextResourceMenuContainer::TextResourceMenuContainer() {
    // The tick starts hidden; `SetData` decides whether it shows.
    Add(ui::Card(ui::Row(checkMark = ui::Icon("Sprite/ui/check", theme.iconSmall).Tint(theme.good).Active(false),
                         text = ui::Label().Grow(), rewards = ui::ResourceList())));
}

void TextResourceMenuContainer::SetData(std::string textString, int resourceTableId, bool isDispCheckMark) {
    text->SetText(std::move(textString));
    rewards->SetRewards(resourceTableId);
    // The columns shrink to the number of rewards, so that few of them leave no empty cells: 2
    // give two columns, 7 give four and wrap. This must follow `SetRewards`, whose children it
    // counts.
    rewards->Columns(static_cast<int>(std::min(rewards->Children().size(), mostRewardsAbreast)));
    checkMark->SetActive(isDispCheckMark);
}
