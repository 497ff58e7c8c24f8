/*
 * Keeps the count of each material in the save and shows the counts in an inventory panel.
 * MaterialPanel builds its sections once and keeps handles to the entries, and Refresh then fills
 * in the current numbers. AddMaterial and UseMaterial write the save first and then send
 * OnMaterialChanged, so a listener that reads the count sees the new one. The tournament booster
 * takes a path of its own.
 */
#include "collection/material/material_manager.h"

#include "app/events/notification_manager.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/rewards/resource_tips_dialog.h"
#include "app/widgets/text_lines.h"
#include "collection/material/material_master.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/save/save_wrapper.h"
#include "online/tournament/tournament_data_manager.h"

namespace {

constexpr int categoryCount = 3;
// Must lie between 1 and categoryCount: the constructor sets godBalls only on reaching this
// category, and Refresh uses that handle without a check.
constexpr int godBallCategory = 2;
constexpr int itemsInARow = 5;
constexpr auto godBall = GameMoney::TYPE::GOD_BALL;

std::string CountKey(int materialId) {
    return "MATERIAL_NUM_SAVE_KEY" + std::to_string(materialId);
}

void ExplainGodBalls() {
    const std::string description = GameMoney::GetGameMoneyDescription(godBall);
    // Without a description the tap does nothing.
    if (!description.empty())
        Spawn<ResourceTipsDialog>().Show(godBall, GameMoney::GetGameMoneyName(godBall), description);
}

} // namespace

/// The inventory: a section per category, with the God Balls among the rare finds.
class MaterialPanel final : public ScrollMenuPanelMulti {
public:
    MaterialPanel() : ScrollMenuPanelMulti(Text("UI_MATERIAL_TITLE")) {
        for (int category = 1; category <= categoryCount; ++category) {
            MenuItemList& section = AddSection(Text("UI_MATERIAL_CATEGORY_" + std::to_string(category)), itemsInARow);
            for (const MaterialMaster* row : MaterialMasterManager::Instance().GetListFromCategoryId(category)) {
                AddMaterial(section, *row);
            }
            // Added after the section's materials, so it comes last there.
            if (category == godBallCategory) godBalls = AddItem(section, "god_ball").SetTapAction(ExplainGodBalls);
        }
        AddFooter(ui::Note(Text("UI_MATERIAL_HINT")));
    }

    void Refresh() override {
        for (const Handle<ResourceContainer>& item : materials) {
            item->SetNum(MaterialManager::GetMaterialNum(item->GetId()));
        }
        godBalls->SetGameMoneyHaveData(godBall);
    }

private:
    static ResourceContainer& AddItem(MenuItemList& section, std::string itemName) {
        auto& item = section.CreateMenuItemAndGet<ResourceContainer>(ResourceContainer::SIZE::LARGE);
        item.name = std::move(itemName);
        return item;
    }

    void AddMaterial(MenuItemList& section, const MaterialMaster& row) {
        const int id = row.material_id;
        ResourceContainer& item = AddItem(section, "material_" + std::to_string(id)).SetMaterialHaveData(id);
        // The id is captured by value, so the tap does not depend on the master row. A material
        // without a description gets no tap action.
        if (!row.description_key.empty()) item.SetTapAction([id] { Spawn<ResourceTipsDialog>().Show(id); });
        materials.emplace_back(item);
    }

    std::vector<Handle<ResourceContainer>> materials;
    Handle<ResourceContainer> godBalls;
};

MaterialManager::MaterialManager() : PanelManager("MATERIAL_MENU") {}

int MaterialManager::GetMaterialNum(int materialId) {
    return SaveWrapper::GetInt(CountKey(materialId));
}

void MaterialManager::AddMaterial(int materialId, int addNum) {
    // The booster's stock is handed to the tournament. Nothing is written under a material key,
    // and OnMaterialChanged is not sent.
    if (materialId == MATRIAL_BOOSTER_ID) {
        TournamentDataManager::Instance().AddBooster(addNum);
        return;
    }
    SaveWrapper::AttachInt(CountKey(materialId), addNum);
    NotificationManager::Notify(OnMaterialChanged{materialId});
}

void MaterialManager::UseMaterial(int materialId, int useNum) {
    // All or nothing: with 3 held, using 5 leaves the save as it is and sends no notification. The
    // booster is turned away even for an amount of 0, which the count check would let through.
    if (materialId == MATRIAL_BOOSTER_ID || !IsHaveMaterial(materialId, useNum)) return;
    SaveWrapper::DetachInt(CountKey(materialId), useNum);
    NotificationManager::Notify(OnMaterialChanged{materialId});
}

Sprite MaterialManager::Icon(int materialId) {
    return SpriteLoader::LoadMaterial(MaterialMasterManager::Instance().Get(materialId).icon_sprite);
}

void MaterialManager::ShowMenuPanel() {
    PanelManager::ShowMenuPanel();
    Panel().BringToFront();
}
