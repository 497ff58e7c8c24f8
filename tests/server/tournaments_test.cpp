/*
 * Checks the ranking endpoints of a test server while the tests move its clock by hand. Both tests
 * read the schedule first, where a round is a pair of start and end seconds, and then either walk
 * from tournament to tournament or step through the rounds of the first one. A score's typeid is
 * read digit by digit as tournament, round and block, so 112 is block 2 in round 1.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "support/test_server.h"

namespace {

class ServerTournament : public testing::Test {
protected:
    Json Schedule(int id) { return server.GetJson(fmt::format("ranking_getTournament?typeid={}00", id)); }
    void GoTo(const Json& second, int offset = 0) {
        clock->SetUtc(DateTime::FromUnixSeconds(second.AsInt64() + offset));
    }

    std::map<int, std::string> Scores(int round) {
        std::map<int, std::string> scores;
        const Json answer = server.GetJson(fmt::format("ranking_getTeamRankList?typeid=1{}1", round));
        for (const Json& team : answer.Items()) scores[team["team_id"].AsInt()] = team["score"].AsString();
        return scores;
    }

    int Send(int typeId, const std::string& score) {
        return server
            .Post("ranking_sendScore", {{"userid", "7"},
                                        {"maxstage", "1"},
                                        {"playsec", "1"},
                                        {"rankingtype", "TOURNAMENT"},
                                        {"typeid", std::to_string(typeId)},
                                        {"score", score}})
            .status;
    }

    // Declared before the server, since members are built in this order and the server's options
    // take this same clock.
    const std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2030, 12, 30));
    TestServer server{{.content = Resources::ContentFolder(), .clock = clock}};
};

TEST_F(ServerTournament, ARoundIsNeverMoreThanADayAndAHalfAway) {
    std::int64_t lastEnd = DateTime(2029, 12, 31).UnixSeconds();
    int id = 1;
    for (Json rounds; !(rounds = Schedule(id)).Items().empty(); ++id) {
        ASSERT_EQ(rounds.Items().size(), 3u);
        EXPECT_THAT(rounds[0][0].AsInt64() - lastEnd, testing::AllOf(testing::Gt(0), testing::Le(36 * 3600))) << id;
        // An end is inclusive: the next round starts one second later, so no second lies between
        // two rounds or in both.
        EXPECT_EQ(rounds[1][0].AsInt64(), rounds[0][1].AsInt64() + 1);
        EXPECT_EQ(rounds[2][0].AsInt64(), rounds[1][1].AsInt64() + 1);
        lastEnd = rounds[2][1].AsInt64();
    }
    // The loop stops at the first empty schedule, so this proves that it did not stop early.
    EXPECT_GT(lastEnd, DateTime(2030, 12, 30).UnixSeconds());
}

TEST_F(ServerTournament, OnlySurvivorsScoreAndAResultStands) {
    const Json rounds = Schedule(1);
    GoTo(rounds[0][0], -1);
    EXPECT_TRUE(Scores(1).empty());
    EXPECT_EQ(Send(112, "1"), http::badRequest);

    GoTo(rounds[0][0]);
    ASSERT_EQ(Scores(1).size(), 8u);
    for (const auto& [block, score] : Scores(1)) EXPECT_NE(score, "0") << "no rivals in block " << block;

    // Round 2 is already running here, yet a score for round 1 is still accepted and carries block
    // 2 into the next four. The higher score sent for block 1 afterwards is also answered with ok,
    // but the table read before it stays as it was.
    GoTo(rounds[0][1], 30);
    EXPECT_EQ(Send(112, "9000000000000"), http::ok);
    const std::map<int, std::string> result = Scores(1);
    EXPECT_EQ(Send(111, "9900000000000"), http::ok);
    EXPECT_EQ(Scores(1), result);
    EXPECT_EQ(Scores(2).size(), 4u);
    EXPECT_TRUE(Scores(2).contains(2));
    EXPECT_EQ(Send(121, "1"), http::badRequest);
    EXPECT_TRUE(Scores(3).empty());

    GoTo(rounds[2][1], 3600);
    EXPECT_EQ(Send(122, "1"), http::badRequest);
    EXPECT_EQ(Scores(3).size(), 2u);
    EXPECT_TRUE(Scores(4).empty());
}

} // namespace
