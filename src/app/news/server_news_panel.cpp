/*
 * Turns articles into cards, one row each. The manager calls Clear first and then AddArticle for
 * each article, so the cards keep the order of the server's list.
 */
#include "app/news/server_news_panel.h"

#include "app/news/server_news_manager.h"
#include "app/news/web_image.h"
#include "platform/url_opener.h"

namespace {

constexpr float imageWidth = 540;

} // namespace

ServerNewsPanel::ServerNewsPanel() : ScrollMenuPanel(Text("UI_SERVER_NEWS_TITLE")) {
    Rows().EmptyText(Text("UI_SERVER_NEWS_EMPTY"));
}

void ServerNewsPanel::Clear() {
    Rows().DeleteAllMenuItemObjs();
    SetScrollPos(1);
}

void ServerNewsPanel::OnLinkButtonClick(const std::string& linkUrl) {
    platform::UrlOpener::Instance().Open(ServerNewsManager::LinkToOpen(linkUrl));
}

// The caller says whether the article is new, since it records the article as seen right after
// this call.
void ServerNewsPanel::AddArticle(const ServerNewsData& article, bool isNew) {
    Rows().AddAndGetMenuItemFromObject(ServerNewsContainer(article, isNew));
}

Widget& ServerNewsPanel::ServerNewsContainer(const ServerNewsData& article, bool isNew) {
    Button& link = ui::Button(Text("UI_SERVER_NEWS_LINK"), theme.accent).Compact().Named("link");
    // The address is copied into the handler, as the article is only a reference and may be gone
    // by the time of a tap.
    link.Active(!article.link_url.empty()).OnClick([url = article.link_url] { OnLinkButtonClick(url); });
    // The picture is added without a check, as WebImage itself deals with an empty address.
    return ui::Card(ui::Row(ui::Label(article.title, theme.heading).Wrap().Ink(theme.gold).Grow(),
                            ui::Tag(Text("UI_MARK_NEW")).Named("new").Active(isNew)),
                    Make<WebImage>(article.image_url, imageWidth), ui::Label(article.body),
                    ui::Row(ui::Label(article.created, theme.caption).Grow(), link))
        .Named("article_" + std::to_string(article.id));
}
