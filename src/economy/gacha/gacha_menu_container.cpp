/*
 * Builds a gacha's banner and answers its taps. The constructors read the master row, the ledger
 * and the preview's state, and lay out the picture, the information buttons and, outside the news,
 * the level and the draw buttons. A tap on a draw button checks the cost first: a shortage ends in
 * a dialog here, and anything else goes on to GachaManager with the two callbacks. The pickups are
 * made together, and the arrows only switch which one is active. The banner and its closures refer
 * to master rows, so those rows must stay in place as long as the banner does.
 */
#include "economy/gacha/gacha_menu_container.h"

#include <fmt/format.h>

#include "app/dialogs/help_dialog_button.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/widgets/marks.h"
#include "app/widgets/price_button.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_looks.h"
#include "collection/servant/servant_master.h"
#include "economy/gacha/gacha_dialogs.h"
#include "economy/gacha/gacha_lv_master.h"
#include "economy/gacha/gacha_manager.h"
#include "engine/animation/figure.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/time/disp_time_string.h"

namespace {

constexpr float pictureHeight = 252;
constexpr float pickupAreaWidth = 280;
constexpr Vec2 pickupSize{176, 236};
constexpr Vec2 illustrationSize{150, 195};
constexpr float pickupNameSize = 18;
constexpr float pickupFigureZoom = 54;
constexpr Vec2 informationButtonSize{144, 52};
constexpr float rarityMarkSide = 52;

/// A featured servant or artifact. A tap shows what it can do at its best.
class GachaRecommendContainer final : public Widget {
public:
    explicit GachaRecommendContainer(const GachaItem& item) {
        Widget& art = item.IsServant() ? ServantCard(item.AsServant()) : ArtifactCard(item);
        art.Size(illustrationSize.x, illustrationSize.y).At(Anchor::Top);
        art.Create<ParticleEffect>("sparkle").scale = Vec2(1.5f * canvasUnitsPerWorldUnit);
        art.With(ui::Icon(SpriteLoader::LoadGachaRarityIcon(item.Rarity()), rarityMarkSide)
                     .Straddle(Anchor::TopLeft, {theme.gapSmall, -theme.gapLarge}),
                 ui::Icon("Sprite/ui/info", theme.iconTiny).At(Anchor::TopRight, Vec2(-theme.gapSmall)));

        With(art, ui::Label(item.Name(), theme.outlined)
                      .FontSize(pickupNameSize)
                      .Wrap()
                      .KeepWords()
                      .Padding(theme.gapSmall, 0) // apart from the name beside it when two stand side by side
                      .At(Anchor::Bottom, {0, theme.gapSmall})
                      .FillWidth());
        // The item passed in is a temporary made from the display row, and the tap comes after it
        // has gone, so the closure keeps its own copy.
        Size(pickupSize.x, pickupSize.y).Named("pickup").OnClick([item] {
            item.ShowDetail(true, Text("RANK_MAX_PREVIEW_NOTICE") + "\n" + Text("GACHA_PREVIEW_NOTICE"));
        });
    }

private:
    static Widget& ServantCard(const ServantMaster& servant) {
        Showcase& stand = ui::Showcase(pickupFigureZoom).At(Anchor::BottomRight, {-theme.gapLarge, theme.gapSmall});
        // Without a model the stand stays empty and the illustration shows alone.
        if (const auto model = AssetBundleCache::Instance().LoadSdCharacterPrefab(servant.prefab)) {
            Figure& figure = stand.Show(Make<Figure>(model));
            figure.SetFlipX(true);
            figure.GetAnimator().SetTrigger("smile");
        }
        return Make<ServantLargeIllust>().UpdateIllust(servant).With(stand);
    }

    static Widget& ArtifactCard(const GachaItem& item) { return ui::Stack(ui::Image(item.Icon())); }
};

Button& InformationButton(std::string text, std::string name, std::function<void()> action) {
    Button& button = ui::Button(std::move(text)).MinWidth(informationButtonSize.x).MinHeight(informationButtonSize.y);
    button.Caption().FontSize(theme.small.size);
    return button.Named(std::move(name)).OnClick(std::move(action));
}

/// Opens by itself the first time.
Widget& HelpButton(bool isBounty) {
    Button& button = ui::IconButton("Sprite/ui/help", theme.bare).Named("help");
    button.Icon().Size(theme.iconSmall);
    // The title and the body share this stem, as in UI_HELPDIALOG_BOUNTY_GACHA_TITLE.
    // InformationButtons asks for help only where a draw costs a material, and any such gacha that
    // is not a bounty gets the hard quest texts.
    const std::string texts = isBounty ? "UI_HELPDIALOG_BOUNTY_GACHA" : "UI_HELPDIALOG_HARDQUEST_GACHA";
    button
        .Attach<HelpDialogButton>(isBounty ? "bounty_gacha" : "hardquest_gacha", texts + "_TITLE", texts + "_BODY",
                                  isBounty ? "help_bounty_gacha" : "help_hard_gacha")
        .CheckAndShow();
    return button;
}

std::string ButtonTitle(const GachaMaster& gacha, const GachaMenuMaster& button) {
    const std::string title = Text(button.name_key);
    if (gacha.IsCredit()) return title + "\n" + Text("UI_BUTTON_CREDIT_GACHA_EXEC");
    return gacha.gacha_type == "pack_gacha" ? title + "\n" + Text("UI_BUTTON_GACHA_PACK_EXEC") : title;
}

// While a preview can be drawn, its button carries an inviting tag and a lit badge. Otherwise a
// notice replaces the text, the price is cleared, and the tag tells when the next one comes.
// DrawButton calls this after setting the price, so that clearing it has the last word.
void ShowPreviewState(PriceButton& button) {
    const bool isAvailable = CreditGacha::IsCreditGachaAvailable();
    if (!isAvailable) button.SetText(Text("UI_BUTTON_CREDIT_GACHA_NOT_AVAILABLE")).ClearPrice(false);
    const std::string pop =
        isAvailable ? Text("UI_CREDIT_GACHA_BUTTON_POP")
                    : Text("UI_CREDIT_GACHA_BUTTON_NEXT_DATE", CreditGacha::GetCreditGachaNextAvailableDateString());
    button.With(ui::Tag(pop, isAvailable ? theme.bad : theme.violet).At(Anchor::Left, {theme.gap, 0}),
                ui::AttentionBadge().SetOn(isAvailable));
}

} // namespace

// A positive price is shown for any kind. At 0, a kind that normally costs something says that it
// is free, and so does the beginner gacha. The other free kinds give an empty text, for which
// DrawButton sets no price.
std::string gacha::PriceText(const GachaMaster& gacha, const GachaMenuMaster& button) {
    if (button.price > 0) return std::to_string(button.price);
    const bool saysFree = !GachaLedger::IsFreeKind(gacha) || gacha.gacha_type == "beginner";
    return saysFree ? Text("UI_GACHA_PRICE_FREE") : "";
}

Sprite gacha::CostIcon(const GachaMaster& gacha) {
    if (const auto material = GachaLedger::CostMaterialId(gacha)) return MaterialManager::Icon(*material);
    return GachaLedger::IsFreeKind(gacha) ? Sprite() : CommonSpriteLoader::Load(GameMoney::TYPE::IAP_ITEM);
}

// The members are set before the body runs, and the order matters: Picture and the button builders
// read gachaMaster, and Pickups fills recommendObjList.
GachaMenuContainer::GachaMenuContainer(const GachaMaster& gacha, std::function<void()> exit, std::function<void()> exec)
    : Widget(fmt::format("gacha_{}", gacha.gacha_id)),
      gachaMaster(gacha),
      gachaExitCallback(std::move(exit)),
      gachaExecCallback(std::move(exec)) {
    Box& card = Add(ui::Card(Picture()).Padding(theme.gapSmall, theme.gapSmall));
    // The preview grants nothing, so it shows no level even if its row names a level set.
    if (gacha.HasLevels() && !gacha.IsCredit()) card.Add(UpdateLvContainer());
    card.Add(ui::Column(InformationButtons(), DrawButtons()).Gap(theme.gapSmall).Padding(theme.gapSmall));
}

// Both callbacks stay empty here. The preview's backup button can still pass them on, so whoever
// receives them must accept empty ones.
GachaMenuContainer::GachaMenuContainer(const GachaMaster& gacha)
    : Widget(fmt::format("gacha_{}", gacha.gacha_id)), gachaMaster(gacha) {
    Add(ui::Column(Picture(), ui::Column(InformationButtons()).Padding(theme.gapSmall)).Gap(theme.gapSmall));
}

Widget& GachaMenuContainer::Picture() {
    Image& scenery = ui::Image(AssetBundleCache::Instance().LoadGachaBanner(gachaMaster.bg_image)).Stretched();
    return ui::Stack(scenery, ui::Row(Caption().Grow(), Pickups()).Gap(0).AlignItems(Align::Stretch))
        .Height(pictureHeight);
}

Widget& GachaMenuContainer::Caption() const {
    const GachaMaster& gacha = gachaMaster;
    Box& lines = ui::Column(ui::Label(Text(gacha.title_key), theme.outlined)
                                .FontSize(theme.heading.size)
                                .AlignText(TextAlign::Left)
                                .Ink(theme.gold)
                                .Wrap(),
                            ui::Label(Text(gacha.desc_key), theme.caption).Ink(theme.ink));
    if (!gacha.date_from.empty() || !gacha.date_to.empty()) {
        const std::string dates = DispTimeString::GetDateStringFromToString(gacha.date_from, gacha.date_to);
        lines.Add(
            ui::Row(ui::Icon("Sprite/ui/clock", theme.iconTiny), ui::Label(dates, theme.small)).Gap(theme.gapSmall));
    }
    return lines.Gap(theme.gapSmall).JustifyItems(Justify::Center).Padding({theme.gapLarge, theme.gap, 0, theme.gap});
}

Widget& GachaMenuContainer::Pickups() {
    const bool showsAll = gachaMaster.display_type == "all";
    Box& area = ui::Row().Gap(0).Centered().Width(pickupAreaWidth);
    for (const GachaDisplayMaster* row : GachaDisplayMasterManager::Instance().GetList(gachaMaster.gacha_id)) {
        // The place takes the scaled size, while GetRecommendContainerObj scales the full-size
        // pickup inside it, so layout and picture agree. At a scale of 0.5 the place is 88 by 118.
        Widget& place =
            ui::Stack(GetRecommendContainerObj(*row)).Size(pickupSize.x * row->scale, pickupSize.y * row->scale);
        // The list is still empty when the first place is tested, so without "all" that one alone
        // starts visible, which matches recommendObjIndex at 0.
        recommendObjList.emplace_back(area.Add(place.Active(showsAll || recommendObjList.empty())));
    }
    // With no pickups there is nothing to scroll. Leaving here also keeps the count in
    // OnRecommendScrollButtonClick above 0, which its modulo needs.
    if (showsAll || recommendObjList.empty()) return area;

    const auto arrow = [this](const std::string& side, int step) -> Button& {
        Button& button = ui::IconButton("Sprite/ui/arrow_" + side, theme.bare).Named(side);
        button.Icon().Size(theme.iconSmall);
        return button.OnClick([this, step] { OnRecommendScrollButtonClick(step); });
    };
    return area.With(arrow("left", -1).At(Anchor::Left), arrow("right", 1).At(Anchor::Right));
}

Widget& GachaMenuContainer::GetRecommendContainerObj(const GachaDisplayMaster& row) {
    Widget& pickup = Make<GachaRecommendContainer>(row.Item()).Straddle(Anchor::Center);
    pickup.scale = Vec2(row.scale);
    return pickup;
}

void GachaMenuContainer::OnRecommendScrollButtonClick(int step) {
    const auto count = static_cast<int>(recommendObjList.size());
    recommendObjList[recommendObjIndex]->SetActive(false);
    // Adding the count first keeps the sum from going negative. With three pickups, left from
    // index 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives (2 + 1 + 3) % 3 = 0.
    recommendObjIndex = (recommendObjIndex + step + count) % count;

    Widget& shown = recommendObjList[recommendObjIndex]->Active(true);
    // The new pickup starts off-centre on the side of the arrow pressed, then slides in as it
    // fades in. The move ends at 0, so offsets do not build up over many taps.
    shown.position.x = static_cast<float>(step) * theme.gapHuge;
    shown.alpha = 0;
    Tween(shown).MoveTo({0, 0}, 0.2s).With().FadeTo(1, 0.2s);
}

// Shows the current level and one promise: the guarantee of this level if it has one, otherwise
// that of the next level to bring one, along with its number. A tap opens the details of the whole
// level set.
Widget& GachaMenuContainer::UpdateLvContainer() {
    const GachaLvMasterManager& levels = GachaLvMasterManager::Instance();
    const int setId = gachaMaster.gacha_lv_id;
    const int lv = GachaDraw::GetGachaLv(gachaMaster.gacha_id);

    Label& promise = ui::Label(theme.caption).Ink(theme.ink).Grow();
    if (levels.IsExistGuarantee(setId, lv)) {
        promise.SetText(Text("UI_GACHA_LV_CURRENT_GUARANTEE", levels.GetGuaranteeText(levels.Get(setId, lv))));
    } else {
        const GachaLvMaster& next = levels.GetNextGuaranteeLvMaster(setId, lv);
        promise.SetText(Text("UI_GACHA_LV_NEXT_GUARANTEE", next.lv, levels.GetGuaranteeText(next)));
    }
    return ui::Row(ui::Pill(ui::Label(Text("UI_GACHA_LV_NUM", lv), theme.heading).Ink(theme.gold)), promise,
                   ui::Icon("Sprite/ui/info", theme.iconSmall))
        .Padding(theme.gapSmall, 0)
        .Named("levels")
        .OnClick([this] { OnLvDetailButtonClick(); });
}

void GachaMenuContainer::OnLvDetailButtonClick() const {
    GachaLvDetailMenuDialog::CreateInstance().Show(gachaMaster.gacha_lv_id);
}

void GachaMenuContainer::OnProvideRateButtonClick() const {
    GachaProvideRateMenuDialog::CreateInstance().Show(gachaMaster);
}

void GachaMenuContainer::OnDetailDescButtonClick() const {
    if (gachaMaster.IsCredit()) {
        MenuDialog::SimpleShow(Text(gachaMaster.title_key), Text("UI_CREDIT_GACHA_DETAIL_DESC"),
                               MenuDialog::SIZE::LARGE);
    }
}

Widget& GachaMenuContainer::InformationButtons() {
    const GachaMaster& gacha = gachaMaster;
    Box& row = ui::Row().Gap(theme.gapSmall);
    // How long the last result can still be looked at, told at the end of the row like the draws left.
    std::string backupTimeLeft;
    // While the last preview can still be looked at, its button takes the place of the contents
    // button. The time left is worked out once, when the banner is made.
    if (gacha.IsCredit() && CreditGacha::IsCreditGachaBackUpAvailable()) {
        backupTimeLeft = DispTimeString::GetRemainTimeDispStringFromRemainSec(CreditGacha::RemainingGachaBackupTime());
        row.Add(InformationButton(Text("UI_BUTTON_CREDIT_GACHA_BACKUP"), "backup", [this] {
            GachaManager::Instance().OnCreditBackupButtonClick(gachaMaster, gachaExitCallback, gachaExecCallback);
        }));
    } else {
        row.Add(InformationButton(Text("UI_GACHA_CONTENTS_TITLE"), "contents",
                                  [&gacha] { GachaContentsMenuDialog::CreateInstance().Show(gacha); }));
    }
    if (gacha.gacha_type != "beginner") {
        row.Add(
            InformationButton(Text("UI_GACHA_PROVIDE_RATE_TITLE"), "rates", [this] { OnProvideRateButtonClick(); }));
    }
    if (gacha.IsCredit()) {
        row.Add(
            InformationButton(Text("UI_BUTTON_CREDIT_GACHA_DETAIL"), "about", [this] { OnDetailDescButtonClick(); }));
    }

    row.Add(ui::Spacer());
    if (!backupTimeLeft.empty()) row.Add(ui::Tag(backupTimeLeft).Named("backup_time"));
    // GetRemainCount gives 0 for a gacha without a limit as well as for a used-up one, so the
    // limit row is checked first to keep an unlimited gacha from showing 0 left.
    if (GachaLimitMasterManager::Instance().Get(gacha.limit_id))
        row.Add(ui::Tag(Text("GACHA_REMAIN", GachaMasterManager::Instance().GetRemainCount(gacha.gacha_id))));
    if (GachaLedger::CostMaterialId(gacha)) row.Add(HelpButton(gacha.gacha_type == "bounty"));
    return row;
}

Widget& GachaMenuContainer::DrawButtons() {
    Box& row = ui::Row().Equal().AlignItems(Align::Stretch);
    const GachaMenuList gachaMenuMasterList =
        GachaMenuMasterManager::Instance().GetListFromGachaMenuId(gachaMaster.gacha_menu_id);
    for (std::size_t buttonIndex = 0; buttonIndex < gachaMenuMasterList.size(); ++buttonIndex) {
        // The numbers follow the order of the menu rows, and journeys find the buttons by them, so
        // reordering the rows changes which button is draw_0.
        row.Add(DrawButton(*gachaMenuMasterList[buttonIndex]).Named(fmt::format("draw_{}", buttonIndex)));
    }
    return row;
}

Widget& GachaMenuContainer::DrawButton(const GachaMenuMaster& menu) {
    // The button takes taps even when the player cannot pay, since that tap is what leads to
    // ExplainShortage.
    PriceButton& button = ui::PriceButton(ButtonTitle(gachaMaster, menu)).TappableWhenShort();
    const std::string price = gacha::PriceText(gachaMaster, menu);
    // A price in crystals follows the wallet, as crystals can arrive while the list is up.
    const bool costsCrystals = !GachaLedger::IsFreeKind(gachaMaster) && !GachaLedger::CostMaterialId(gachaMaster);
    if (costsCrystals && menu.price > 0) {
        button.SetPrice(menu.price, GameMoney::TYPE::IAP_ITEM);
    } else if (!price.empty()) {
        // Material prices and free draws come here. Whether the player can pay is settled now and
        // not followed afterwards.
        button.SetPrice(gacha::CostIcon(gachaMaster), price, GachaLedger::IsHaveGachaCost(gachaMaster, menu));
    }
    if (!menu.image.empty())
        button.Add(
            ui::Icon(SpriteLoader::LoadResourceIcon(menu.image), rarityMarkSide).At(Anchor::Left, {theme.gapSmall, 0}));
    if (gachaMaster.IsCredit()) ShowPreviewState(button);
    // `menu` refers to the master row, not to an entry of the list in DrawButtons, so it does not
    // depend on that list, which is gone by the time of a tap.
    return button.OnClick([this, &menu] { OnGachaButtonClick(menu); });
}

void GachaMenuContainer::OnGachaButtonClick(const GachaMenuMaster& button) {
    // Checked again on the tap, because what the player owns may have changed since the banner was
    // made.
    if (!GachaLedger::IsHaveGachaCost(gachaMaster, button)) return ExplainShortage();
    GachaManager::Instance().OnGachaButtonClick(gachaMaster, button, gachaExitCallback, gachaExecCallback);
}

// Only the "normal" type can lead to the shop, and only while the shop button is available; the
// other cases end in a plain message. The closures below capture nothing, so they do not depend on
// this banner still being there.
void GachaMenuContainer::ExplainShortage() {
    if (gachaMaster.gacha_type != "normal") return MenuDialog::SimpleShow(Text("UI_SHOP_COST_SHORTAGE"));
    if (!GlobalMenuManager::Instance().IsButtonAvailable(GlobalMenuManager::MENU_PANEL_INDEX::SHOP))
        return MenuDialog::SimpleShow(Text("UI_SHOP_CRYSTAL_SHORTAGE_2"));

    MenuDialog::CreateInstance()
        .SetData({}, Text("UI_SHOP_CRYSTAL_SHORTAGE_1"), {Text("UI_BUTTON_CANCEL"), Text("UI_BUTTON_YES")}, false)
        .Show([](int pressed) {
            if (pressed != MenuDialog::ok) return;
            // The menu bar takes no presses until the dialog has gone.
            GlobalMenuManager::Instance().After(0.1s, [] { GlobalMenuManager::Instance().OnButtonClick("SHOP"); });
        });
}
