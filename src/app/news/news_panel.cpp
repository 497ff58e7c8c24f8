#include "app/news/news_panel.h"

#include <fmt/format.h>

#include "foundation/time/disp_time_string.h"

namespace {

using Category = NewsManager::NEWS_CATEGORY;

constexpr float bannerWidth = 540;

std::string DateText(const NewsManager::Entry& entry) {
    const NewsItem& item = entry.item;
    return entry.category == Category::HARD_QUEST
               ? DispTimeString::GetDateStringFromToWithHourAndMin(item.date_from, item.date_to)
               : DispTimeString::GetDateStringFromToString(item.date_from, item.date_to);
}

Widget& NewsCard(const NewsManager::Entry& entry) {
    const NewsItem& item = entry.item;
    const bool endsSoon = entry.type == NewsManager::NEWS_TYPE::END;

    Box& lines = ui::Column().Gap(theme.gapSmall).Grow();
    if (item.banner) lines.Add(ui::Image(item.banner).Width(bannerWidth).AlignX(Align::Center));
    if (entry.category == Category::EVENT) {
        lines.Add(ui::Label(Text(endsSoon ? "UI_NEWS_EVENT_END" : "UI_NEWS_EVENT_START"), theme.small).Ink(theme.gold));
    }
    lines.Add(ui::Label(item.title, theme.heading));
    if (!item.description.empty()) lines.Add(ui::Label(item.description, theme.caption));
    // An event that never ends has no dates to show.
    const std::string dates = DateText(entry);
    lines.Add(ui::Row(ui::Icon("Sprite/ui/clock", theme.iconTiny).Active(!dates.empty()),
                      ui::Label(dates, theme.small).Grow(), ui::Tag(Text("UI_NEWS_ENDING_SOON")).Active(endsSoon),
                      ui::Icon("Sprite/ui/arrow_right", theme.iconTiny)));

    return ui::Button(theme.tile, lines)
        .Named(fmt::format("{}_{}", EnumName(entry.category), item.id))
        .OnClick([category = entry.category] { NewsManager::Instance().OpenCategory(category); });
}

} // namespace

NewsPanel::NewsPanel() : ScrollMenuPanel(Text("UI_NEWS_TAB_EVENT")) {
    Rows().EmptyText(Text("UI_NEWS_EMPTY"));
}

void NewsPanel::SetEntries(const std::vector<NewsManager::Entry>& entries) {
    Rows().DeleteAllMenuItemObjs();
    for (const NewsManager::Entry& entry : entries) Rows().AddAndGetMenuItemFromObject(NewsCard(entry));
    SetScrollPos(1);
}
