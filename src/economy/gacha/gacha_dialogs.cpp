/*
 * Fills three dialogs about a gacha: its contents, its chances and its levels. Each Show reads the
 * master tables, adds the finished tables as content and calls the base class's Show at the end.
 * The chances at a level with a guarantee come from the same GachaDraw function that narrows the
 * rates in a real draw, so a change there reaches this dialog too.
 */
#include "economy/gacha/gacha_dialogs.h"

#include <fmt/format.h>

#include "app/widgets/text_lines.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/servant_master.h"
#include "economy/gacha/gacha_draw.h"
#include "economy/gacha/gacha_lv_master.h"
#include "engine/core/number_text.h"

namespace {

// A Japanese battle type is five full-width letters of the small text.
constexpr float attributeWidth = 60;
constexpr float battleTypeWidth = 104;

// Builds one row of the contents. A servant gets two extra columns, its attribute and battle type;
// other kinds have neither, so AsServant stays behind the IsServant check.
Widget& GachaContentsDetailCell(const GachaItem& item, bool isPickup) {
    const auto label = [isPickup](std::string text) -> Label& {
        return ui::Label(std::move(text), theme.small).Ink(isPickup ? theme.gold : theme.ink);
    };
    const std::string name = fmt::format("{}{} {}", Text("DEFINE_RARITY_MARK"), item.Rarity(), item.Name());
    // The mark is made for each row and merely switched off when the item is no pickup.
    Label& pickupMark = ui::Tag(Text("UI_GACHA_PICKUP_MARK")).AlignX(Align::Start).Active(isPickup);
    Box& cell = ui::Row(ui::Icon(item.Icon(), theme.iconSmall), ui::Lines(pickupMark, label(name)).Grow());
    if (item.IsServant()) {
        using enum AttributeMaster::TYPE;
        const AttributeMasterManager& names = AttributeMasterManager::Instance();
        cell.With(
            label(names.GetShortNameString(ATTRIBUTE, item.AsServant().attribute)).Centered().Width(attributeWidth),
            label(names.GetNameString(BATTLE_TYPE, item.AsServant().battle_type)).Centered().Width(battleTypeWidth));
    }
    return cell.Gap(theme.gapSmall);
}

// The entries are taken by value, so the sort leaves the caller's list alone.
Widget& ContentsTable(const GachaMaster& gacha, GachaPool entries) {
    const auto isPickup = [&](const GachaContentsMaster* entry) {
        return gacha.gacha_type != "pack_gacha" &&
               GachaDisplayMasterManager::Instance().IsPickup(gacha.gacha_id, entry->Item());
    };
    // The pairs are compared from the front, so a pickup of rarity 2 comes before another item of
    // rarity 5. The sort is stable and keeps the pool's order among equals.
    std::ranges::stable_sort(entries, std::greater(), [&](const GachaContentsMaster* entry) {
        return std::pair(isPickup(entry), entry->Item().Rarity());
    });
    Box& table = ui::Inset().Active(!entries.empty());
    for (const GachaContentsMaster* entry : entries) table.Add(GachaContentsDetailCell(entry->Item(), isPickup(entry)));
    return table;
}

Widget& RateTable(const GachaRates& rates) {
    // A total of at least 1 avoids a division by zero; rates without weight then show 0%.
    const auto total = static_cast<float>(std::max(TotalWeight(rates), 1));
    Box& table = ui::Inset();
    for (const GachaProvideRateMaster* rate : rates) {
        const float percent = static_cast<float>(rate->weight) / total * 100;
        table.Add(ui::KeyValue(Text("UI_GACHA_PROVIDE_RATE_KIND_RARITY", rate->rarity, GachaItem::KindName(rate->type)),
                               Text("UI_PER_DISP_TEXT", FixedText(percent, 2))));
    }
    return table;
}

} // namespace

void GachaContentsMenuDialog::Show(const GachaMaster& gacha) {
    // One button of the menu stands for them all; the contents come from the pool that it names.
    const GachaMenuMaster& firstButton =
        GachaMenuMasterManager::Instance().FindOrDefault(&GachaMenuMaster::gacha_menu_id, gacha.gacha_menu_id);
    const GachaPool pool =
        GachaContentsMasterManager::Instance().GetListFromGachaContentsId(firstButton.gacha_contents_id);

    SetTitle(Text("UI_GACHA_CONTENTS_TITLE"));
    // Entries of any other kind appear in neither table.
    for (const std::string_view kind : {GachaItem::servant, GachaItem::artifact}) {
        const auto isOfKind = [kind](const GachaContentsMaster& entry) { return entry.contents_type == kind; };
        AddContent(ui::Section(GachaItem::KindName(kind)), ContentsTable(gacha, RowsWhere(pool, isOfKind)));
    }
    SetClosable();
    MenuDialog::Show();
}

void GachaProvideRateMenuDialog::Show(const GachaMaster& gacha) {
    const GachaRates rates = GachaProvideRateMasterManager::Instance().GetList(gacha.gacha_provide_rate_id);
    SetTitle(Text("UI_GACHA_PROVIDE_RATE_TITLE"));
    AddContent(ui::Section(Text("UI_GACHA_PROVIDE_RATE_TITLE_NORMAL")), RateTable(rates));
    // The narrowed rates are measured against their own total: of weights 90, 8 and 2, a level
    // that allows the last two shows 80% and 20%.
    for (const GachaLvMaster* level : GachaLvMasterManager::Instance().GetList(gacha.gacha_lv_id)) {
        AddContent(
            ui::Section(Text("UI_GACHA_LV_NUM", level->lv) + " " + GachaLvMasterManager::GetGuaranteeText(*level)),
            RateTable(GachaDraw::GetGachaProvideRateListFromLvMaster(gacha, rates, *level)));
    }
    AddContent(ui::Note(Text("UI_GACHA_PROVIDE_RATE_NOTE")));
    SetClosable();
    MenuDialog::Show();
}

void GachaLvDetailMenuDialog::Show(int gachaLvId) {
    const GachaLvMasterManager& levels = GachaLvMasterManager::Instance();
    Box& table = ui::Inset();
    for (const GachaLvMaster* level : levels.GetList(gachaLvId))
        table.Add(ui::KeyValue(Text("UI_GACHA_LV_NUM", level->lv), levels.GetGuaranteeText(*level)));

    SetTitle(Text("UI_DIALOG_GACHA_LV_DETAIL_TITLE"));
    SetBody(Text("UI_DIALOG_GACHA_LV_DETAIL_DESC1"));
    AddContent(table, ui::Note(Text("UI_DIALOG_GACHA_LV_DETAIL_DESC2", levels.GetMaxLv(gachaLvId))));
    SetClosable();
    MenuDialog::Show();
}
