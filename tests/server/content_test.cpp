#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class ServerContent : public testing::Test {
protected:
    /// Fetches a page and all that it leads to.
    void Visit(const std::filesystem::path& path) {
        if (!visited.insert(path).second) return;
        const HttpResponse page = server.Get(path.relative_path());
        EXPECT_EQ(page.status, http::ok) << path;
        if (!page.body.starts_with("<!doctype")) return;
        EXPECT_THAT(page.body, Not(HasSubstr("{{"))) << path;
        for (const char* attribute : {"href=\"", "src=\""}) {
            const std::vector<std::string> pieces = text::Split(page.body, attribute);
            for (std::size_t i = 1; i < pieces.size(); ++i) {
                Visit((path.parent_path() / text::Split(pieces[i], "\"").front()).lexically_normal());
            }
        }
    }

    void VisitAddress(const Json& address) {
        if (!address.AsString().empty()) Visit(text::Replace(address.AsString(), server.Url(), "/"));
    }

    TestServer server{{.content = ProgramFolder() / "content"}};
    std::set<std::filesystem::path> visited;
};

TEST_F(ServerContent, EveryAddressThatTheGameOpensLeadsSomewhere) {
    for (const std::string language : {"ja", "en"}) {
        for (const char* page : {"help", "support/index", "terms", "privacy_policy", "migration", "credit",
                                 "tokuteisyoutorihiki", "sikinkessaihou", "index", "social", "refund"}) {
            Visit(fmt::format("/release/{}/{}.html", language, page));
        }
        const int user = server.GetJson("user_generateId?user_language=" + language)["user_id"].AsInt();
        for (const std::string& list : {fmt::format("news_get?userid={}", user), std::string("article_index")}) {
            const Json rows = server.GetJson(list);
            EXPECT_GT(rows.Size(), 0u) << list;
            for (const Json& row : rows.Items()) {
                VisitAddress(row["link_url"]);
                VisitAddress(row["image_url"]);
            }
        }
    }
    VisitAddress(server.GetJson("version_index")["store_url"]);
    for (const char* path : {"/", "/release/maintenance.txt", "/text_index?type=share1_dialog"}) Visit(path);
}

TEST_F(ServerContent, TheOperatorsTextReplacesTheBuiltInOneInEitherLanguage) {
    EXPECT_THAT(server.Get("text_index?type=share1_dialog&user_language=en").body, HasSubstr("friends"));
    EXPECT_THAT(server.Get("text_index?type=share1_dialog&lang=ja").body, HasSubstr("友だち"));
    EXPECT_THAT(server.Get("text_index?type=share1").body, HasSubstr("#Lanterndeep"));
    server.Operate({"text", "share1", "灯り"});
    EXPECT_EQ(server.Get("text_index?type=share1").body, "灯り");
    EXPECT_EQ(server.Get("text_index?type=share1&user_language=en").body, "灯り");
}

TEST_F(ServerContent, TheRefundPageShowsAUserIdButNoMarkup) {
    EXPECT_THAT(server.Get("release/ja/refund.html?userid=100001").body, HasSubstr(R"(value="100001")"));
    EXPECT_THAT(server.Get("release/ja/refund.html?userid=%22%3E%3Cscript%3E").body, Not(HasSubstr("script")));
}

} // namespace
