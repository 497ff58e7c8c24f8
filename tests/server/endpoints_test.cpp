#include <gmock/gmock.h>

#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;

const std::string query = "?appid=lantern&osname=android&version=1.0.0&lang=ja";

class ServerEndpoints : public testing::Test {
protected:
    int NewUser(const std::string& language = "ja") {
        return server.GetJson("user_generateId" + query + "&user_language=" + language)["user_id"].AsInt();
    }

    HttpResponse SendProfile(int user, const std::string& language, const std::string& name) {
        return server.Post("user_sendProfile" + query + "&user_language=" + language,
                           {{"userid", std::to_string(user)}, {"name", name}, {"maxstage", "40"}, {"playsec", "9"}});
    }

    std::string Transfer(const std::string& mode, const std::string& tag, const std::string& password,
                         const std::string& data = "") {
        std::vector<HttpFile> files;
        if (mode == "upload") files.push_back({"data", "save", data});
        const HttpResponse response =
            server.Post("savedata/index.php", {{"tag", tag}, {"password", password}, {"mode", mode}}, files);
        EXPECT_EQ(response.status, http::ok);
        return response.body;
    }

    void BuildBundle(const std::string& name, const std::string& bytes) {
        WriteFile(content.Path() / "bundles" / (name + ".zip"), bytes);
    }

    TempFolder content;
    TestServer server{{.content = content.Path()}};
};

TEST_F(ServerEndpoints, TheOperatorClosesTheServiceAndRaisesTheVersion) {
    EXPECT_EQ(server.Get("closing_get").body, R"({"closed":false})");
    server.Operate({"close"});
    EXPECT_EQ(server.Get("closing_get").body, R"({"closed":true})");
    server.Operate({"open"});
    EXPECT_EQ(server.Get("closing_get").body, R"({"closed":false})");

    server.Operate({"min-version", "1.10.0", "--store-url", "https://example.com/store"});
    EXPECT_THROW(server.Operate({"min-version", "2.x"}), server::Refusal);
    EXPECT_THROW(server.Operate({"min-version", "3", "--store-url", "file:///etc"}), server::Refusal);
    EXPECT_EQ(server.Get("version_index" + query).body,
              R"({"min_version":"1.10.0","store_url":"https://example.com/store"})");
}

TEST_F(ServerEndpoints, ANewIdIsNeverOneThatAProfileBroughtFromElsewhere) {
    const int first = NewUser();
    EXPECT_GT(first, 0);
    EXPECT_TRUE(SendProfile(first + 1, "en", "Robert'); DROP TABLE users;--").Succeeded());
    EXPECT_TRUE(SendProfile(server::Fields::maxUserId, "en", "Last").Succeeded());
    EXPECT_EQ(NewUser(), first + 2);
    EXPECT_THAT(server.Operate({"user", std::to_string(first + 1)}), HasSubstr("DROP TABLE"));
}

TEST_F(ServerEndpoints, ARefusedProfileChangesNothing) {
    for (const std::string& name : {std::string("\xFF"), std::string(101, 'a'), std::string("a\0b", 3)}) {
        EXPECT_EQ(SendProfile(7, "en", name).status, http::badRequest);
    }
    EXPECT_THROW(server.Operate({"user", "7"}), server::Refusal);
}

TEST_F(ServerEndpoints, OnlyTheLatestPlaySummaryIsKept) {
    for (const char* stage : {"120", "130"}) {
        server.Post("kpi_update" + query,
                    {{"user_id", "7"}, {"artifact", ""}, {"servant", "3,7"}, {"max_stage", stage}});
    }
    EXPECT_THAT(server.Operate({"user", "7"}), HasSubstr(R"("max_stage":130,"servant":"3,7","artifact":"")"));
}

TEST_F(ServerEndpoints, BansAreListedPerUser) {
    server.Operate({"ban", "7", "bbs"});
    server.Operate({"ban", "7", "question"});
    server.Operate({"unban", "7", "--feature", "question"});
    EXPECT_EQ(server.Get("ban_get" + query + "&lang=en&userid=7").body, R"([{"user_id":7,"ban_type":"bbs"}])");
    EXPECT_EQ(server.Get("ban_get" + query + "&lang=en&userid=8").body, "[]");
    server.Operate({"unban", "7"});
    EXPECT_EQ(server.Get("ban_get?userid=7").body, "[]");
}

TEST_F(ServerEndpoints, ATransferNeedsItsPasswordAndOutlivesAutomaticBackups) {
    const std::string save("\0save\xFF", 6);
    EXPECT_EQ(Transfer("upload", "7", "secret23", ""), "03");
    Transfer("upload", "7", "secret23", save);
    Transfer("upload", "7", "", "automatic");
    for (const char* mode : {"download", "delete"}) {
        EXPECT_EQ(Transfer(mode, "7", ""), "02");
        EXPECT_EQ(Transfer(mode, "7", "wrong"), "05");
        EXPECT_EQ(Transfer(mode, "seven", "secret23"), "05");
    }
    server.Transact([](server::Context& context) {
        EXPECT_FALSE(text::Contains(context.db.List("SELECT * FROM transfer_backups").Dump(), "secret23"));
    });
    EXPECT_EQ(Transfer("download", "7", "secret23"), save);
    Transfer("delete", "7", "secret23");
    EXPECT_EQ(Transfer("download", "7", "secret23"), "05");

    const std::string password = text::Split(server.Operate({"issue-code", "7"}), " ").back();
    EXPECT_EQ(Transfer("download", "7", password), "automatic");
}

TEST_F(ServerEndpoints, ATransferStoredByAnEarlierServerStillOpens) {
    // The form of a stored password: a salt of 16 bytes, and 32 bytes of PBKDF2-SHA256 over 50,000 rounds.
    const std::string salt = "0123456789abcdef";
    const std::string hash = Pbkdf2(Digest::Sha256, "old-pass", salt, 50'000, 32);
    server.Transact([&](server::Context& context) {
        context.db.Run("INSERT INTO transfer_backups VALUES (8, 0, ?, ?, 'kept')", server::Blob{salt},
                       server::Blob{hash});
    });
    EXPECT_EQ(Transfer("download", "8", "old-pas"), "05");
    EXPECT_EQ(Transfer("download", "8", "old-pass"), "kept");
    EXPECT_EQ(Transfer("delete", "8", "old-pass"), "true");
    EXPECT_EQ(Transfer("download", "8", "old-pass"), "05");
}

TEST_F(ServerEndpoints, RepairsAreServedInOrderAndOnce) {
    server.Operate({"repair", "7", "CRYSTAL", "int", "-5"});
    server.Operate({"repair-delete", "7", "FLAG"});
    EXPECT_THROW(server.Operate({"repair", "7", "CRYSTAL", "int", "many"}), server::Refusal);
    EXPECT_EQ(server.Get("saveRefresh_index?userid=8").body, "[]");
    EXPECT_EQ(server.Get("saveRefresh_index?userid=7").body,
              R"([{"save_key":"CRYSTAL","var_type":"int","refresh_type":"set","value":"-5"},)"
              R"({"save_key":"FLAG","var_type":"","refresh_type":"delete","value":""}])");
    EXPECT_EQ(server.Get("saveRefresh_index?userid=7").body, "[]");
}

TEST_F(ServerEndpoints, ABundlesVersionRisesOnlyWhenItsBytesChange) {
    BuildBundle("master", "first");
    BuildBundle("stamp", std::string("\0\1", 2));
    EXPECT_EQ(server.Operate({"publish"}), "master: version 1\nstamp: version 1");
    EXPECT_EQ(server.Get("release/android/asset_info.json").body, R"({"master":5,"stamp":2})");
    const auto master = [&] { return server.GetJson("assetBundle_index" + query)[0]; };
    const std::string firstPath = "release/android/" + master()["file_name"].AsString();

    BuildBundle("master", "second");
    EXPECT_EQ(server.Get(firstPath).body, "first");
    EXPECT_EQ(server.Operate({"publish"}), "master: version 2");
    EXPECT_EQ(master()["version"], Json(2));
    EXPECT_EQ(server.Get("release/android/" + master()["file_name"].AsString()).body, "second");
    EXPECT_EQ(server.Get(firstPath).status, http::notFound);

    RemovePath(content.Path() / "bundles/master.zip");
    EXPECT_EQ(server.Operate({"publish"}), "master: withdrawn");
    BuildBundle("master", "second");
    BuildBundle("not-allowed", "x");
    EXPECT_THROW(server.Operate({"publish"}), server::Refusal);
    EXPECT_EQ(server.Operate({"publish", "--file", content.Path() / "bundles/master.zip"}), "master: version 3");
}

TEST_F(ServerEndpoints, NewsFollowsThePlayersLanguageAndNeverReusesAnId) {
    server.Operate({"news-add", "Gone", "."});
    server.Operate({"news-remove", "1"});
    server.Operate({"news-add", "Both", ".", "--image", "/images/a.png"});
    server.Operate({"news-add", "English", ".", "--language", "en"});
    const int user = NewUser("en");
    const std::string path = "news_get" + query + "&userid=" + std::to_string(user);
    EXPECT_EQ(server.GetJson(path)[0]["title"], Json("English"));

    SendProfile(user, "ja", "灯");
    const Json news = server.GetJson(path);
    EXPECT_EQ(news.Size(), 1u);
    EXPECT_EQ(news[0]["id"], Json(2));
    EXPECT_EQ(news[0]["image_url"], Json(server.Url() + "images/a.png"));
    EXPECT_EQ(news[0]["link_url"], Json(""));
}

TEST_F(ServerEndpoints, ALanguageThatARequestGivesIsBelievedAndKeptForAKnownPlayer) {
    server.Operate({"news-add", "English", ".", "--language", "en"});
    server.Operate({"news-add", "日本語", ".", "--language", "ja"});
    const int known = NewUser("ja");
    constexpr int stranger = 900'000'003;
    // In order, as each may teach the next.
    const std::tuple<int, const char*, const char*> cases[] = {
        {stranger, "", "日本語"}, {stranger, "en", "English"}, {stranger, "", "日本語"}, {known, "", "日本語"},
        {known, "en", "English"}, {known, "", "English"},      {known, "ja", "日本語"},  {known, "", "日本語"},
    };
    for (const auto& [user, language, title] : cases) {
        std::string path = "news_get" + query + "&userid=" + std::to_string(user);
        if (*language) path += "&user_language=" + std::string(language);
        EXPECT_EQ(server.GetJson(path)[0]["title"], Json(title)) << path;
    }
}

TEST_F(ServerEndpoints, NothingOutsideTheWebFolderIsServed) {
    WriteFile(content.Path() / "secret.txt", "secret");
    WriteFile(content.Path() / "web/open.txt", "open");
    EXPECT_EQ(server.Get("release/open.txt").body, "open");
    for (const std::string& name : {std::string("../secret.txt"), (content.Path() / "secret.txt").string()}) {
        EXPECT_EQ(server.Get("release/" + text::UrlEscape(name)).status, http::notFound) << name;
    }
}

} // namespace
