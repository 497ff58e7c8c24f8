/*
 * Checks the addresses requests go to, how answers reach callbacks and coroutines, and what each
 * kind of request gives on failure. A helper is bound to an owner: a node, the current scene, or
 * one that outlasts scenes, and that decides whether a late answer is delivered. Requests are only
 * started by the calls; Exchange lets the server reply.
 */
#include "foundation/net/network_helper.h"

#include "foundation/net/define.h"
#include "foundation/net/server_answers.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/user_basic_data.h"
#include "platform/device.h"
#include "support/online_fixture.h"

namespace {

using Network = OnlineFixture;
using Bans = std::vector<BanData>;

TEST_F(Network, AddressesCarryTheQueryTheUserAndTheLanguage) {
    // Replaces all settings at once, so fields not named here return to their defaults.
    Settings::Instance() = {.dataFolder = dataFolder.Path(),
                            .deviceLanguage = "en",
                            .serverUrl = "G/",
                            .webUrl = "W/",
                            .appVersion = "1.4.0"};
    GlobalSaveDataManager::SetUserId(42);
    // lang stays ja although the device language is en, which is sent separately as user_language.
    const std::string query = "?appid=lantern&osname=android&version=1.4.0&lang=ja";
    EXPECT_EQ(Define::SERVER_GENERATE_USER_ID_URL(), "G/user_generateId" + query + "&user_language=en");
    EXPECT_EQ(WithQuery(Define::SERVER_NEWS_GET_URL(), {{"page", 2}}),
              "G/news_get" + query + "&userid=42&user_language=en&page=2");
    // This address has no query yet, so the first parameter opens one with a question mark. Its &
    // and = are escaped, or they would split the value.
    EXPECT_EQ(WithQuery(Define::CLOSING_GET(), {{"word", "a&b=c"}}), "G/closing_get?word=a%26b%3Dc");
    EXPECT_EQ(Define::HELP_URL(), "W/release/en/help.html");
}

// The caller's list must outlive the routine, which writes to it only after the second answer.
Routine FetchOwnBans(Node& owner, Bans* bans) {
    const auto user = co_await NetworkHelper(owner).GetJson<GeneratedUser>(Define::SERVER_GENERATE_USER_ID_URL());
    const std::string url = WithQuery(Define::SERVER_BAN_GET_URL(), {{"userid", user.user_id}});
    co_await 0.5s;
    *bans = co_await NetworkHelper(owner).GetJson<Bans>(url);
}

TEST_F(Network, ARoutineCanAwaitAnswers) {
    Bans bans;
    FetchOwnBans(Spawn(), &bans);
    Exchange();
    // The routine is in its half-second wait, so the ban is in place before it asks. The longer
    // exchange that follows carries it past the wait.
    server.Operate({"ban", "100001", "bbs"});
    Exchange(60);
    ASSERT_EQ(bans.size(), 1);
    EXPECT_EQ(bans[0].ban_type, "bbs");
}

TEST_F(Network, EachKindOfRequestFailsInItsOwnWay) {
    // What GetText, Post, Post<T>, GetJson and GetJsonArray answer, in that order.
    const auto answers = [this] {
        std::string heard;
        const auto hear = [&](const auto& answer) { heard += ToJson(answer).Dump() + ";"; };
        const std::string url = server.Url() + "probe";
        const NetworkHelper network = NetworkHelper::Instance();
        network.GetText(url, hear);
        network.Post(url, {{"userid", 1}}, hear);
        network.Post<Close>(url, {}, hear);
        network.GetJson<Close>(url, hear);
        network.GetJsonArray<std::vector<int>>(url, hear);
        Exchange();
        // Restores the normal reply, so each case below sets its own.
        server.Mend();
        return heard;
    };
    server.AnswerWith("probe", R"( {"closed":1} )");
    // Text arrives untouched, spaces included, while an object where an array is wanted gives
    // null.
    EXPECT_EQ(answers(), R"(" {\"closed\":1} ";true;{"closed":true};{"closed":true};null;)");
    server.AnswerWith("probe", "[]");
    EXPECT_EQ(answers(), R"("[]";true;{"closed":false};{"closed":false};[];)");
    server.AnswerWith("probe", "{oops}");
    EXPECT_EQ(answers(), R"("{oops}";true;{"closed":false};{"closed":false};null;)");
    server.Fail("probe");
    // Three answers, not five: on a failed request GetJson and GetJsonArray do not call back.
    EXPECT_EQ(answers(), R"("";false;{"closed":false};)");

    server.Stop();
    platform::Device::Instance().networkReachable = false;
    // Without a network Post answers ahead of GetText, although it was called second.
    EXPECT_EQ(answers(), R"(false;"";{"closed":false};)");
}

TEST_F(Network, OnlyAKeptRequestIsAnsweredAfterItsScene) {
    const auto ofScene = NetworkHelper::Instance().GetText(Define::CLOSING_GET());
    const auto kept = NetworkHelper::AcrossScenes().GetText(Define::CLOSING_GET());
    LeaveScene();
    Exchange();
    // The request ended with its scene, so it does not become done even though the server was
    // given time to reply.
    EXPECT_FALSE(ofScene.IsDone());
    EXPECT_TRUE(kept.IsDone());
}

} // namespace
