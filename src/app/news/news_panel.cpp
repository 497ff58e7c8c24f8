#include "app/news/news_panel.h"

#include <fmt/format.h>

#include "foundation/time/disp_time_string.h"

namespace {

using Category = NewsManager::NEWS_CATEGORY;

constexpr float bannerWidth = 540;

/// The banner, the title and the description, as far as the item has them; a heading may go after the banner.
Box& NewsLines(const NewsItem& item, Widget* heading = nullptr) {
    Box& lines = ui::Column().Gap(theme.gapSmall).Grow();
    if (item.banner) lines.Add(ui::Image(item.banner).Width(bannerWidth).AlignX(Align::Center));
    if (heading) lines.Add(*heading);
    lines.Add(ui::Label(item.title, theme.heading));
    if (!item.description.empty()) lines.Add(ui::Label(item.description, theme.caption));
    return lines;
}

/// What every row has below its lines: its dates, the ending-soon mark, and the sign that a tap leads on.
Box& NewsFooter(const NewsManager::Entry& entry, const std::string& dates) {
    const bool endsSoon = entry.type == NewsManager::NEWS_TYPE::END;
    // An event that never ends has no dates to show.
    return ui::Row(ui::Icon("Sprite/ui/clock", theme.iconTiny).Active(!dates.empty()),
                   ui::Label(dates, theme.small).Grow(), ui::Tag(Text("UI_NEWS_ENDING_SOON")).Active(endsSoon),
                   ui::Icon("Sprite/ui/arrow_right", theme.iconTiny));
}

/// A tap on a row leads to its category.
Button& NewsTile(const NewsManager::Entry& entry, Box& lines) {
    return ui::Button(theme.tile, lines)
        .Named(fmt::format("{}_{}", EnumName(entry.category), entry.item.id))
        .OnClick([category = entry.category] { NewsManager::Instance().OpenCategory(category); });
}

Widget& NewsRow(const NewsManager::Entry& entry, Box& lines, const std::string& dates) {
    return NewsTile(entry, lines.With(NewsFooter(entry, dates)));
}

std::string Dates(const NewsItem& item) {
    return DispTimeString::GetDateStringFromToString(item.date_from, item.date_to);
}

/// A gacha is shown by its own banner, which tells its dates itself, as wide as on the gacha's own list; the taps that
/// the banner takes stay its own.
Widget& NewsGachaContainer(const NewsManager::Entry& entry) {
    const NewsItem& item = entry.item;
    if (!item.makeBanner) return NewsRow(entry, NewsLines(item), Dates(item));
    Box& lines = ui::Column(item.makeBanner(), NewsFooter(entry, {}).Padding(theme.gapSmall, 0)).Gap(0).Grow();
    return NewsTile(entry, lines).Padding(theme.gapSmall, theme.gapSmall);
}

/// A hard quest's window opens and closes at an hour of the day.
Widget& NewsHardQuestContainer(const NewsManager::Entry& entry) {
    const NewsItem& item = entry.item;
    return NewsRow(entry, NewsLines(item),
                   DispTimeString::GetDateStringFromToWithHourAndMin(item.date_from, item.date_to));
}

Widget& NewsBountyContainer(const NewsManager::Entry& entry) {
    return NewsRow(entry, NewsLines(entry.item), Dates(entry.item));
}

/// An event says above its title whether it has begun or is about to end.
Widget& NewsEventContainer(const NewsManager::Entry& entry) {
    const bool endsSoon = entry.type == NewsManager::NEWS_TYPE::END;
    Label& heading =
        ui::Label(Text(endsSoon ? "UI_NEWS_EVENT_END" : "UI_NEWS_EVENT_START"), theme.small).Ink(theme.gold);
    return NewsRow(entry, NewsLines(entry.item, &heading), Dates(entry.item));
}

Widget& NewsCard(const NewsManager::Entry& entry) {
    switch (entry.category) {
    case Category::GACHA: return NewsGachaContainer(entry);
    case Category::EVENT: return NewsEventContainer(entry);
    case Category::HARD_QUEST: return NewsHardQuestContainer(entry);
    case Category::BOUNTY: return NewsBountyContainer(entry);
    }
    return NewsGachaContainer(entry);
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
