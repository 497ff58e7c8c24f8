#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "support/test_server.h"

namespace {

class BoardServer : public testing::Test {
protected:
    static server::ServiceOptions WithContent() {
        server::ServiceOptions options;
        options.content = Resources::ContentFolder();
        return options;
    }

    bool Post(int board, const std::string& body, int user = 7) {
        const HttpForm form = {{"bbstype", "BOUNTY"}, {"typeid", std::to_string(board)},
                               {"body", body},        {"stampid", "0"},
                               {"lang", "ja"},        {"userid", std::to_string(user)}};
        return server.Post("bbs_post", form).Succeeded();
    }

    Json Page(int board, int page) {
        return server.GetJson(fmt::format("bbs_get?lang=ja&bbstype=BOUNTY&typeid={}&page={}&lang=en", board, page));
    }

    bool Ask(const std::string& body, int user) {
        return server.Post("question_postUserQuestion", {{"body", body}, {"userid", std::to_string(user)}}).Succeeded();
    }

    std::size_t Found(const std::string& word) {
        const HttpForm form = {{"word", word}, {"page", "1"}, {"category", "0"}, {"writer", "0"}};
        return Json::Parse(server.Post("question_search", form).body).value().Items().size();
    }

    std::size_t AskedBy(int user) {
        return server.GetJson(fmt::format("question_getFromUserId?page=1&category=0&writer=0&userid={}", user))
            .Items()
            .size();
    }

    TestServer server{WithContent()};
};

TEST_F(BoardServer, PagesRunNewestFirstAndKeepToTheirBoard) {
    for (int i = 1; i <= 21; ++i) ASSERT_TRUE(Post(0, std::to_string(i)));
    EXPECT_EQ(Page(0, 1).Items().size(), 20u);
    EXPECT_EQ(Page(0, 1).Items().at(0)["body"].AsString(), "21");
    EXPECT_EQ(Page(0, 2).Items().at(0)["body"].AsString(), "1");
    EXPECT_EQ(Page(0, 2'147'483'647).Dump(), "[]");
    EXPECT_EQ(Page(1, 1).Dump(), "[]");

    server.Operate({"post-remove", std::to_string(Page(0, 1).Items().at(0)["id"].AsInt())});
    EXPECT_EQ(Page(0, 1).Items().at(0)["body"].AsString(), "20");
}

TEST_F(BoardServer, RefusesBadTextsAndEachBanBarsItsOwnFeature) {
    for (const std::string& body : {std::string(), std::string(101, 'a'), std::string("\xff")})
        EXPECT_FALSE(Post(0, body));
    server.Operate({"ban", "7", "bbs"});
    server.Operate({"ban", "8", "question"});
    EXPECT_FALSE(Post(0, "hello", 7));
    EXPECT_FALSE(Ask("why?", 8));
    EXPECT_EQ(Page(0, 1).Dump(), "[]");
    EXPECT_TRUE(Post(0, "hello", 8));
    EXPECT_TRUE(Ask("why?", 7));
}

TEST_F(BoardServer, AQuestionIsPublicOnlyOnceAnswered) {
    ASSERT_TRUE(Ask("a \"zebra\"?", 7));
    EXPECT_THAT(server.Operate({"question-list"}), testing::HasSubstr("zebra"));
    EXPECT_ANY_THROW(server.Operate({"question-answer", "1", "1", "5", "There is no fifth writer"}));
    EXPECT_EQ(Found("zebra") + AskedBy(7), 0u);

    server.Operate({"question-answer", "1", "1", "2", "Stripes."});
    EXPECT_EQ(Found("\"zebra\""), 1u);
    EXPECT_EQ(Found("z_bra"), 0u);
    EXPECT_EQ(AskedBy(7), 1u);
    EXPECT_EQ(AskedBy(8), 0u);
    EXPECT_ANY_THROW(server.Operate({"question-answer", "1", "1", "2", "Twice"}));
}

} // namespace
