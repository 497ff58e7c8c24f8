/*
 * Fetches the articles from the server and lists them on the panel. The settings show whatever
 * arrives, behind a loading cover, while the start of play shows the list only if it holds an id
 * that is not in the saved list. Both end in Show, which marks the new articles and then records
 * them as seen.
 */
#include "app/news/server_news_manager.h"

#include <algorithm>

#include "app/covers/loading_cover_canvas.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_panel.h"
#include "app/pop_ups/free_stage.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"

namespace {

constexpr std::string_view seenListKey = "SERVER_NEWS_DISP_FLAG_LIST_SAVE_KEY";

} // namespace

ServerNewsManager::ServerNewsManager() : PanelManager("SERVER_NEWS_MENU") {}

Reply<ServerNewsManager::Articles> ServerNewsManager::GetServerNewsDataList() {
    return NetworkHelper(*this).GetJson<Articles>(Define::SERVER_NEWS_GET_URL());
}

Routine ServerNewsManager::ShowConfigNews() {
    StopStageState();
    const Handle<Node> cover = Spawn<LoadingCoverCanvas>();
    const Articles articles = co_await GetServerNewsDataList();
    cover->Destroy();
    Show(articles);
}

Routine ServerNewsManager::CheckAndShowPopUpNews() {
    if (!NewsManager::MayPopUp()) co_return;
    const Articles articles = co_await GetServerNewsDataList();
    // This is true for an empty list too, so nothing opens when there are no articles.
    if (std::ranges::all_of(articles, GetServerNewsDispFlag, &ServerNewsData::id)) co_return;
    co_await FreeStage();
    Show(articles);
}

void ServerNewsManager::Show(const Articles& articles) {
    ShowMenuPanel();
    Panel().Clear();
    for (const ServerNewsData& article : articles) {
        // Read before the id is recorded below, or no article would ever be marked as new. An id
        // that occurs twice in one list is new only the first time.
        const bool isNew = !GetServerNewsDispFlag(article.id);
        Panel().AddArticle(article, isNew);
        if (isNew) AddServerNewsDispFlag(article.id);
    }
}

bool ServerNewsManager::GetServerNewsDispFlag(int id) {
    return std::ranges::count(SaveWrapper::GetIntList(seenListKey), id) > 0;
}

void ServerNewsManager::AddServerNewsDispFlag(int id) {
    std::vector<int> seen = SaveWrapper::GetIntList(seenListKey);
    // Adds without looking for duplicates; Show calls this only for ids that are not in the list
    // yet.
    seen.push_back(id);
    SaveWrapper::SetIntList(seenListKey, std::move(seen));
}

std::string ServerNewsManager::LinkToOpen(const std::string& link) {
    if (!link.starts_with(Settings::Instance().webUrl)) return link;
    return WithQuery(link, {{"userid", GlobalSaveDataManager::GetUserId()}});
}
