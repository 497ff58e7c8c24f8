/*
 * Draws a servant as a pressable portrait with its attribute and bonus, and also as a small icon
 * without either. A button is built empty and then filled: `SetSelectButtonData` takes an owned
 * servant's record, while the static `GetSelectButton` overloads need only an id and a label. Both
 * ways go through `SetServantImages`, which skips its work when the servant is already shown. A
 * deck frame moves between filled, vacant and locked, and its `id` of 0 marks the last two. The
 * level-up mark is set separately, after the data.
 */
#include "collection/servant/servant_select_button.h"

#include "battle/status/status_manager.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/servant_roster.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"

namespace {

constexpr float attributeShare = 0.34f; // of the portrait's side
constexpr float bonusTextSize = 17;

std::string GetUserDataLvText(int lv) {
    return Text("UI_STATUS_LV_NUM", lv);
}

} // namespace

ServantSelectButton::ServantSelectButton(float side) : SelectButton(side) {
    // Sized from the portrait, so it scales along: a side of 76 gives about 26. Hidden until a
    // servant is set.
    attributeImage = ui::Icon(side * attributeShare).At(Anchor::TopLeft, {-theme.gapTiny, theme.gapTiny}).Active(false);
    addPerText = ui::Label(theme.small).FontSize(bonusTextSize).Ink(theme.good).Centered().Active(false);
    portrait->Add(attributeImage);
    // Under the level, where it hides no face.
    Node& column = *text->Parent();
    column.Add(ui::Column(text, addPerText).Gap(0));
}

ServantSelectButton& ServantSelectButton::InstantiateSelectButton(int servantId, std::string label,
                                                                  std::function<void()> action) {
    auto& button = Make<ServantSelectButton>();
    button.SetServantImages(ServantMasterManager::Instance().Get(servantId));
    button.SetId(servantId);
    button.SetText(std::move(label));
    // Without an action the button cannot be pressed, and no handler is attached.
    button.SetInteractable(action != nullptr);
    if (action) button.OnClick(std::move(action));
    return button;
}

ServantSelectButton& ServantSelectButton::GetSelectButton(int servantId, int servantLv,
                                                          std::function<void(int, int)> clickCallback) {
    const std::function<void()> press = [=] { clickCallback(servantId, servantLv); };
    // Tests `clickCallback` and not `press`, because a lambda around an empty callback is itself
    // not empty: the button would be pressable, and pressing it would throw
    // `std::bad_function_call`.
    return InstantiateSelectButton(servantId, GetUserDataLvText(servantLv), clickCallback ? press : nullptr);
}

ServantSelectButton& ServantSelectButton::GetSelectButton(int servantId, std::function<void(int)> clickCallback) {
    const std::function<void()> press = [=] { clickCallback(servantId); };
    ServantSelectButton& button = InstantiateSelectButton(servantId, StringMasterManager::GetServantName(servantId),
                                                          clickCallback ? press : nullptr);
    // The label here is a name, which can be much longer than a level, so it may take more than
    // one line.
    button.text->Wrap();
    return button;
}

void ServantSelectButton::SetServantImages(const ServantMaster& master) {
    // Spares loading the pictures again when a refresh shows the same servant.
    if (_imageId == master.servant_id) return;
    _imageId = master.servant_id;
    name = "servant_" + std::to_string(_imageId);
    AssetBundleCache& assets = AssetBundleCache::Instance();
    SetImage(assets.LoadCharacterIcon(master.servant_id));
    SetFrameImage(assets.LoadCharacterIconFrame(master.frame_sprite_id));
    SetBgImage(assets.LoadCharacterIconBackground(master.bg_sprite_id));
    SetRarity(master.rarity);
    attributeImage->Active(true).SetSprite(
        AttributeMasterManager::Instance().GetSprite(AttributeMaster::TYPE::ATTRIBUTE, master.attribute));
}

void ServantSelectButton::SetSelectButtonData(const UserServantData& servant, bool isPlayChangeAnimation) {
    // `masterData` must be set, as it is followed without a check.
    const ServantMaster& row = *servant.masterData;
    SetText(GetUserDataLvText(servant.lv));
    SetServantImages(row);
    SetInteractable(true);
    SetId(row.servant_id, isPlayChangeAnimation);
    // Clears what the button showed before. A caller that wants the mark calls
    // `SetSelectButtonLvUpState` next, as the deck frames do.
    lvUpMarkObj->SetActive(false);
    const int addPer = StatusManager::Instance().GetServantAddPer(row);
    // It keeps its room, as the cells of a list are all as tall.
    addPerText->Active(true).SetText(Text("UI_PLUS_NUM_PER", addPer)).visible = addPer > 0;
}

void ServantSelectButton::SetSelectButtonLvUpState(const UserServantData& servant) {
    lvUpMarkObj->SetActive(ServantRoster::IsCanLvUp(servant));
}

void ServantSelectButton::SetVacant() {
    name = "vacant";
    // Id 0 stands for no servant; the panel looks for it when it decides which frames to unlock.
    SetId(0);
    SetEmpty();
    SetInteractable(false);
    addPerText->SetActive(false);
    attributeImage->SetActive(false);
}

void ServantSelectButton::SetLocked() {
    SetVacant();
    // Has to follow `SetVacant`, which switches pressing off. The id stays 0, so a click handler
    // must go by `frameId`.
    SetInteractable(true);
    image->SetSprite(SpriteLoader::LoadServantIcon("plus"));
}

ServantMiniIcon::ServantMiniIcon(float side) {
    Size(side).With(bgImage = ui::Image(), iconImage = ui::Image());
}

// Returns the icon itself, so that the call can be chained while a row is being built.
ServantMiniIcon& ServantMiniIcon::SetData(const ServantMaster& master) {
    bgImage->SetSprite(AssetBundleCache::Instance().LoadCharacterIconBackground(master.bg_sprite_id));
    iconImage->SetSprite(AssetBundleCache::Instance().LoadCharacterIcon(master.servant_id));
    return *this;
}
