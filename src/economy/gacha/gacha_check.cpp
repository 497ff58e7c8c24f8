/*
 * Builds a text report on one gacha's tables and shows it to developers. A list of gachas opens a
 * dialog for the one pressed, whose text comes from GetGachaCheckReport. The report follows the
 * tables from the gacha to its buttons and on to the pool, and stops with a warning where a link
 * leads to no rows. Pool entries that can be drawn then go through three helpers: faults, special
 * items and chances.
 */
#include "economy/gacha/gacha_check.h"

#include <fmt/format.h>

#include "app/dialogs/button_menu_dialog.h"
#include "economy/gacha/gacha_master.h"
#include "economy/gacha/gacha_pool_master.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/time/date_util.h"

namespace {

std::string Warning(std::string_view text) {
    return fmt::format("<color=red>警告!! {}</color>\n", text);
}

bool Holds(const GachaPool& pool, const GachaItem& item) {
    return std::ranges::count(pool, item, &GachaContentsMaster::Item) > 0;
}

// Because the list holds just the entries with weight, a pickup that is in the pool with a weight
// of 0 is warned about as well.
std::string PoolWarnings(const GachaMaster& gacha, const GachaPool& drawable) {
    std::string text;
    for (const GachaContentsMaster* entry : drawable) {
        if (!entry->Item().IsKnownKind())
            text += Warning("GachaContentsMasterにservantでもartifactでもないtypeが指定されています！");
    }
    for (const GachaDisplayMaster* pickup : GachaDisplayMasterManager::Instance().GetList(gacha.gacha_id)) {
        const GachaItem item = pickup->Item();
        if (!Holds(drawable, item))
            text += Warning(fmt::format("ピックアップの{}{}がガチャから出ません！", item.kind, item.id));
    }
    return text;
}

std::string SpecialItemLines(const GachaPool& drawable) {
    std::string text;
    for (const GachaContentsCheckMaster& row : GachaContentsCheckMasterManager::Instance().All()) {
        const GachaItem item{row.contents_type, row.contents_id};
        const std::string label = fmt::format("{}限定の[{}:{}]{}", row.gacha_name, item.kind, item.id, item.Name());
        text += Holds(drawable, item) ? "<color=red>" + label + "が出ます！</color>\n" : label + "は出ません。\n";
    }
    return text;
}

std::string ChanceLines(const GachaMaster& gacha, const GachaPool& drawable) {
    const GachaRates rates = GachaProvideRateMasterManager::Instance().GetList(gacha.gacha_provide_rate_id);
    std::string text;
    for (const GachaContentsMaster* entry : drawable) {
        const GachaItem item = entry->Item();
        const GachaRates ownRates = RowsWhere(rates, [&](const GachaProvideRateMaster& rate) {
            return rate.type == item.kind && rate.rarity == item.Rarity();
        });
        // An entry whose kind and rarity have no rate row, or one without weight, gets no line.
        if (ownRates.empty() || ownRates.front()->weight <= 0) continue;

        // The entry is its own peer, so the total of this list is at least 1.
        const GachaPool peers = RowsWhere(drawable, [&](const GachaContentsMaster& other) {
            return other.Item().kind == item.kind && other.Item().Rarity() == item.Rarity();
        });
        // The chance of the kind and rarity is multiplied by the entry's share among its peers.
        // With a rate of 20 in 100 and a weight of 1 in 4, that is 100 * 20 / 100 * 1 / 4 = 5%.
        // Starting from 100.0 keeps the steps in floating point.
        const double percent =
            100.0 * ownRates.front()->weight / TotalWeight(rates) * entry->weight / TotalWeight(peers);
        text += fmt::format("★{} {}: {}%\n", item.Rarity(), item.Name(), FixedText(percent, 3));
    }
    return text;
}

} // namespace

void GachaCheck::DebugGachaCheck() {
    if (!Define::DEBUG_MODE()) return;
    // A "normal" gacha is listed when its start is now or later; other types are listed whatever
    // their dates.
    const GachaList gachas = GachaMasterManager::Instance().Where([](const GachaMaster& gacha) {
        return gacha.gacha_type != "normal" ||
               DateUtil::GetCurrentYearDateTime(gacha.date_from) >= Clock::Instance().Now();
    });
    std::vector<std::string> titles;
    for (const GachaMaster* gacha : gachas) {
        titles.push_back(fmt::format("ID: {}\n{}\n{}-{}", gacha->gacha_id, Text(gacha->title_key), gacha->date_from,
                                     gacha->date_to));
    }
    // Buttons count from 1, so 1 maps to index 0, and 0 or less opens nothing. The list is
    // captured by copy because the callback can outlive this function.
    ButtonScrollMenuDialog::CreateInstance().SetData(titles, true).Show([gachas](int pressed) {
        if (pressed > 0) ShowGachaCheckResult(*gachas.at(static_cast<std::size_t>(pressed - 1)));
    });
}

void GachaCheck::ShowGachaCheckResult(const GachaMaster& gacha) {
    if (!Define::DEBUG_MODE()) return;
    MenuDialog& dialog = MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE).SetData(GetGachaCheckReport(gacha));
    // The report keeps the developers' own words, whatever the language of the game.
    dialog.Body().AnyLanguage();
    dialog.Show();
}

std::string GachaCheck::GetGachaCheckReport(const GachaMaster& gacha) {
    std::string text =
        fmt::format("（ガチャID{}）\n【{}】\n\n{}\n", gacha.gacha_id, Text(gacha.title_key), Text(gacha.desc_key));
    if (!gacha.date_from.empty()) text += fmt::format("\n{} - {}\n", gacha.date_from, gacha.date_to);
    text += "\n";

    const GachaMenuList buttons = GachaMenuMasterManager::Instance().GetListFromGachaMenuId(gacha.gacha_menu_id);
    if (buttons.empty()) return text + Warning("GachaMenuMasterが指定されていません！");
    // Neighbours are compared, so ids 5, 5, 7 give one warning and 5, 7, 5 give two.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        if (buttons[i]->gacha_contents_id != buttons[i - 1]->gacha_contents_id)
            text += Warning("GachaContentsIdがGachaMenuMasterごとに異なります！");
    }

    const GachaPool pool =
        GachaContentsMasterManager::Instance().GetListFromGachaContentsId(buttons.back()->gacha_contents_id);
    if (pool.empty()) return text + Warning("GachaContentsMasterが指定されていません！");
    // Entries of weight 0 stay out of the checks but are still part of the count that is printed.
    const GachaPool drawable = RowsWhere(pool, [](const GachaContentsMaster& entry) { return entry.weight >= 1; });
    return text + fmt::format(
                      "ガチャ候補数:{}\n{}\n"
                      "【特殊下僕＆AFの出現チェック】\n<size=15>{}</size>\n"
                      "【通常時の個別出現確率】\n<size=12>{}</size>\n",
                      pool.size(), PoolWarnings(gacha, drawable), SpecialItemLines(drawable),
                      ChanceLines(gacha, drawable));
}
