/*
 * Builds one order row from an OrderView, entirely in the constructor: rewards on the left, task
 * and progress in the middle, and a claim button or check mark on the right. Nothing here follows
 * later changes, so a new count or status needs a new row.
 */
#include "quests/mission/order_menu_container.h"

#include "app/rewards/resource_container.h"
#include "app/widgets/marks.h"
#include "app/widgets/progress_bar.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_master.h"
#include "collection/artifact/artifact_select_button.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"

namespace {

constexpr float claimWidth = 128;

Widget& RewardIcon(const ResourceTableMaster& row) {
    // The table is matched in both spellings; any other type goes to the general reward container.
    if (row.resource_type != "ARTIFACT" && row.resource_type != "artifact") {
        return ResourceContainer::CreateInstance().SetResourceTableData(row);
    }
    // Copied out, so that the click handler does not hold on to the table row.
    const int artifactId = row.resource_type_arg;
    // As wide as the wells of the other rewards, so that the tasks beside them line up.
    auto& button = Make<ArtifactSelectButton>(ResourceContainer::normalSide);
    button.SetArtifactImages(ArtifactMasterManager::Instance().Get(artifactId));
    button.text->SetActive(false);
    button.rarityNode->SetActive(false);
    return button.OnClick([artifactId] { ArtifactManager::ShowDetailDialogLookOnlyMode(artifactId, true); });
}

// Bundle 0 has no table rows to draw, so a fixed picture stands in and the order's note tells of
// the reward. Other bundles give one icon per row, in list order.
Widget& Rewards(int bundleId) {
    if (bundleId == 0) return ui::Framed(ui::Image("Sprite/resources_atlas/menu_gacha"), theme.icon);
    Box& icons = ui::Row().Gap(theme.gapTiny);
    for (const ResourceTableMaster& row : ResourceTableMasterManager::Instance().GetList(bundleId)) {
        icons.Add(RewardIcon(row));
    }
    return icons;
}

Widget& Progress(const OrderView& order) {
    // The same two numbers serve both forms; without the bar they are written out as text, such as
    // 3 and 10.
    if (order.showsBar) return ui::ProgressBar().SetProgress(order.count, order.goal);
    return ui::Label(Text("UI_CURRENT_SLASH_MAX", order.count, order.goal), theme.heading).Ink(theme.good);
}

} // namespace

OrderMenuContainer::OrderMenuContainer(const OrderView& order) {
    name = "order_" + std::to_string(order.id);
    const bool isClaimable = order.status == ORDER_STATUS::CLEARED;

    // Grows to take the spare width, which pushes the button or check mark to the row's far end.
    Box& task = ui::Lines(ui::Label(order.title), Progress(order)).Grow();
    if (!order.note.empty()) task.Add(ui::Label(order.note, theme.caption));

    Box& row = ui::Row(Rewards(order.rewardId), task);
    // An ACTIVE order gets neither button nor check mark, so its claim callback is never attached.
    if (isClaimable) {
        row.Add(
            ui::Button(Text("UI_ORDER_CLAIM"), theme.primary).Named("claim").Width(claimWidth).OnClick(order.claim));
    } else if (order.status == ORDER_STATUS::GOT_REWARD) {
        row.Add(ui::Icon("Sprite/ui/check", theme.icon).Tint(theme.good).Named("claimed"));
    }

    Box& card = Add(ui::Card(row).Background(isClaimable ? theme.cardSelected : theme.card));
    if (isClaimable) {
        // The negative offset moves the tag left from the card's right edge, so that it sits
        // inside the corner.
        card.Add(ui::Tag(Text("UI_ORDER_CLEARED"), theme.good).At(Anchor::TopRight, {-theme.gap, theme.gapTiny}));
    }
}
