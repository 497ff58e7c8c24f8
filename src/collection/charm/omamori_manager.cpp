/*
 * Lets the player raise charms with medals and turns their saved levels into status effects. A
 * press on a row reaches LvUp, which checks the level and the price, saves the new level, pays,
 * then updates the panel and the effects. Level 0 means not owned, so getting a charm and raising
 * it are the same step. The mark on the Labo tile follows changes in the number of medals.
 */
#include "collection/charm/omamori_manager.h"

#include <functional>

#include "app/audio/audio_manager.h"
#include "app/events/notification_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "app/panels/menu_item_container.h"
#include "app/panels/scroll_menu_panel.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/charm/omamori_master.h"
#include "collection/deck/user_equip_data.h"
#include "collection/material/material_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr int medal = MaterialManager::MEDAL_MATERIAL_ID;
constexpr std::string_view tileName = "omamori";
constexpr float effectZoom = 60;
constexpr auto source = StatusEffect::FROM_TYPE::OMAMORI;

// The id follows the text directly, so charm 3 is saved under "OMAMORI_LV_SAVE_KEY3". Changing the
// text would lose the levels already saved.
std::string LevelKey(int omamoriId) {
    return "OMAMORI_LV_SAVE_KEY" + std::to_string(omamoriId);
}

const std::vector<OmamoriMaster>& Charms() {
    return OmamoriMasterManager::Instance().GetAll();
}

// The row of the present level holds the price of the next step. A charm that is not owned reads
// the row of level 0, whose cost is the price of getting it, so each level table needs that row.
const OmamoriLvTableMaster& CurrentLevel(const OmamoriMaster& charm) {
    return OmamoriLvTableMasterManager::Instance().Get(charm.lv_table_id,
                                                       OmamoriManager::GetOmamoriLv(charm.omamori_id));
}

bool IsLvMax(const OmamoriMaster& charm) {
    return OmamoriManager::GetOmamoriLv(charm.omamori_id) >=
           OmamoriLvTableMasterManager::Instance().GetMaxLv(charm.lv_table_id);
}

bool IsAffordable(const OmamoriMaster& charm) {
    return MaterialManager::IsHaveMaterial(medal, CurrentLevel(charm).cost);
}

/// A charm's row.
class OmamoriMenuContainer final : public MenuItemContainer {
public:
    OmamoriMenuContainer() {
        iconImage->With(effectPoint = ui::Showcase(effectZoom).At(Anchor::Bottom));
        purchaseButton->OnClick([this] { OnLvUpButtonClick(); });
    }

    void SetData(const OmamoriMaster& charm) {
        // This has to come first, because UpdateLvData reads omamoriMaster when it checks whether
        // the price can be paid.
        SetMasterData(charm);
        const OmamoriLvTableMaster& level = CurrentLevel(charm);
        UpdateLvData(level, EffectMasterManager::Instance().GetFirstEffectData(charm.effect_id, level.lv),
                     IsLvMax(charm));
    }

    const OmamoriMaster& GetMaster() const { return *omamoriMaster; }
    void SetLvUpButtonClickCallback(std::function<void(OmamoriMenuContainer& row)> callback) {
        lvUpButtonClickCallback = std::move(callback);
    }

    void PlayLvUpEffect() {
        effectPoint->Show(Make<ParticleEffect>("level_up"));
        AudioManager::Instance().PlaySe("lvup");
    }

private:
    void SetMasterData(const OmamoriMaster& charm) {
        // Only the address is kept, so the charm must outlive this row. The rows of Charms()
        // qualify, as it returns the master table by reference; a temporary copy would not.
        omamoriMaster = &charm;
        name = "charm_" + std::to_string(charm.omamori_id);
        titleText->SetText(Text(charm.name_key));
        iconImage->SetSprite(SpriteLoader::LoadOmamori(charm.icon_sprite));
    }

    // Three states are drawn. At level 0 the new mark shows, the level and the gain are hidden,
    // and the button offers to get the charm. In between, level and gain show and the button
    // offers the next level. At the highest level the gain is hidden, the level reads as the
    // maximum and the button has no price.
    void UpdateLvData(const OmamoriLvTableMaster& lvTableMaster, const EffectData& effect, bool isLvMax) {
        const bool isOwned = lvTableMaster.lv > 0;
        newObj->SetActive(!isOwned);
        descriptionText->SetText(effect.description);
        upNumText->Active(isOwned && !isLvMax).SetText(effect.up_num_text);
        lvText->Active(isOwned || isLvMax);
        lvText->SetText(Text("UI_STATUS_LV_NUM", isLvMax ? Text("UI_MAX") : std::to_string(lvTableMaster.lv)));
        if (isLvMax) {
            purchaseButton->SetText(Text("UI_BUTTON_LV_LIMIT_MULTI_LINE")).ClearPrice(false);
            // Leaves before the price is set, which would otherwise put back what ClearPrice has
            // just removed.
            return;
        }
        purchaseButton->SetText(Text(isOwned ? "UI_STATUS_LV_UP" : "UI_BUTTON_GET"))
            .SetPrice(MaterialManager::Icon(medal), std::to_string(lvTableMaster.cost), IsAffordable(*omamoriMaster));
    }

    void OnLvUpButtonClick() {
        // Calling an empty std::function throws, so a row that was given no callback ignores the
        // press.
        if (lvUpButtonClickCallback) lvUpButtonClickCallback(*this);
    }

    std::function<void(OmamoriMenuContainer& row)> lvUpButtonClickCallback;
    const OmamoriMaster* omamoriMaster = nullptr;
    Handle<Showcase> effectPoint;
};

} // namespace

/// The medals held, over a row per charm.
class OmamoriPanel final : public ScrollMenuPanel {
public:
    OmamoriPanel() : ScrollMenuPanel(Text("UI_LABO_OMAMORI")) {
        materialNumText = ui::Label(theme.number).Grow();
        AddHeader(ui::Row(ui::Label(Text("UI_OMAMORI_HINT"), theme.caption).Grow(),
                          ui::Pill(ui::Icon(MaterialManager::Icon(medal), theme.iconSmall), materialNumText)
                              .MinWidth(theme.rowButtonWidth)));
    }

    void Refresh() override {
        Rows().SetItems<OmamoriMenuContainer>(Charms(), [](OmamoriMenuContainer& row, const OmamoriMaster& charm) {
            row.SetData(charm);
            // The handler is a static function, so the rows keep no pointer to the panel. The row
            // that was pressed arrives as the argument.
            row.SetLvUpButtonClickCallback(OnOmamoriLvUpButtonClick);
        });
        materialNumText->SetText(std::to_string(MaterialManager::GetMaterialNum(medal)));
    }

private:
    static void OnOmamoriLvUpButtonClick(OmamoriMenuContainer& row) {
        // LvUp asks for a panel update before it returns, so the row has to survive that update
        // for the effect to play on it. A refused step plays nothing.
        if (OmamoriManager::Instance().LvUp(row.GetMaster())) row.PlayLvUpEffect();
    }

    Handle<Label> materialNumText;
};

OmamoriManager::OmamoriManager() : PanelManager("OMAMORI_MENU") {}

int OmamoriManager::GetOmamoriLv(int omamoriId) {
    return SaveWrapper::GetInt(LevelKey(omamoriId));
}

void OmamoriManager::IncrementOmamoriLv(int omamoriId) {
    SaveWrapper::IncrementInt(LevelKey(omamoriId));
}

// Returns false with nothing changed when the charm is at its highest level or the medals do not
// suffice. Otherwise it takes exactly one step.
bool OmamoriManager::LvUp(const OmamoriMaster& charm) {
    if (IsLvMax(charm) || !IsAffordable(charm)) return false;
    // The cost must be read before the level rises, because CurrentLevel follows the saved level.
    // For a step from 2 to 3 the price is in row 2, and after the increment the same call would
    // return row 3.
    const int cost = CurrentLevel(charm).cost;
    // The level comes first, as those who hear of the payment ask what is affordable now.
    IncrementOmamoriLv(charm.omamori_id);
    MaterialManager::UseMaterial(medal, cost);
    UpdateMenuPanel();
    UpdateEffect();
    return true;
}

void OmamoriManager::UpdateEffect() {
    StatusManager& status = StatusManager::Instance();
    // Everything from this source is removed and rebuilt from the saved levels. Repeated calls
    // therefore do not stack effects, and a raised charm's old values do not remain beside the new
    // ones.
    status.RemoveAllEffectFromType(source);
    for (const OmamoriMaster& charm : Charms()) {
        const int lv = GetOmamoriLv(charm.omamori_id);
        if (lv <= 0) continue;
        status.AddEffectList(source, charm.omamori_id,
                             EffectMasterManager::Instance().GetEffectDataList(charm.effect_id, lv));
    }
}

bool OmamoriManager::IsAnyAffordable() {
    return std::ranges::any_of(Charms(), IsAffordable);
}

void OmamoriManager::UpdateButtonMarkState() {
    if (LaboManager* labo = LaboManager::Existing()) labo->Tile(tileName).Mark().SetOn(IsAnyAffordable());
}

// Lists every charm in table order, including those not owned, which appear with level 0.
std::vector<UserEquipData> OmamoriManager::GetEquipDataList() {
    std::vector<UserEquipData> list;
    for (const OmamoriMaster& charm : Charms()) {
        list.push_back({"omamori", charm.omamori_id, GetOmamoriLv(charm.omamori_id)});
    }
    return list;
}

void OmamoriManager::ShowMenuPanel() {
    PanelManager::ShowMenuPanel();
    // The base call has to come first, since it opens the panel that is then moved to the front.
    Panel().BringToFront();
}

void OmamoriManager::DebugIncrementOmamoriLv() {
    if (!Define::DEBUG_MODE()) return;
    // Raises each charm by one level without payment or a check of the highest level. The effects
    // are rebuilt once, after the loop.
    for (const OmamoriMaster& charm : Charms()) IncrementOmamoriLv(charm.omamori_id);
    UpdateEffect();
}

void OmamoriManager::OnStart() {
    if (LaboManager* labo = LaboManager::Existing()) labo->Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    // LvUp does not set the mark itself: paying medals reports a material change, and this handler
    // then looks again. Other materials are ignored, as charms cost only medals.
    NotificationManager::Regist<OnMaterialChanged>(*this, [](const OnMaterialChanged& changed) {
        if (changed.ID == medal) UpdateButtonMarkState();
    });
    // Saved levels have no effect until they are handed to StatusManager, so this runs at the
    // start even in a scene without the Labo.
    UpdateEffect();
    UpdateButtonMarkState();
}
