/*
 * Checks how scores become ranks, from a player's sendScore request to the page that the game
 * reads back. Most tests go through HTTP with the helpers of the fixture; one works on a
 * ScoreBoard inside a transaction, to compare many ranks with a plain count. The clock is virtual,
 * because the date decides which edition of a board a score belongs to. The last two tests read
 * boards on the real content folder, where sample rivals fill them before any player has sent a
 * score.
 */
#include <algorithm>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "server/endpoints/score_board.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

Json Page(const TestServer& server, const std::string& type, int typeId, int user,
          const std::string& position = "top") {
    // The game asks for the clear counts of year 0, and for any other board of the current edition.
    return server.GetJson(fmt::format("ranking_getRankListAndSelfRank?rankingtype={}&typeid={}&userid={}&rankpos={}{}",
                                      type, typeId, user, position, type == "ACHIEVE" ? "&year=0" : ""));
}

// Keeps the order of the list, so one comparison checks both the values and their ranking.
std::vector<std::int64_t> Column(const Json& page, std::string_view field) {
    std::vector<std::int64_t> values;
    for (const Json& entry : page["rank_list"].Items()) values.push_back(entry["rank_data"][field].AsInt64());
    return values;
}

class ServerRankings : public testing::Test {
protected:
    int Send(const std::string& type, int typeId, int user, const std::string& score, HttpForm form = {}) {
        form.insert(form.begin(), {{"userid", std::to_string(user)},
                                   {"maxstage", "1"},
                                   {"playsec", "1"},
                                   {"rankingtype", type},
                                   {"typeid", std::to_string(typeId)},
                                   {"score", score}});
        return server.Post("ranking_sendScore", form).status;
    }

    int Join(int user) {
        const std::string path = fmt::format("team_getJoinTeamNo?teamtype=BOUNTY&typeid=3&maxmember=2&userid={}", user);
        return server.GetJson(path)["team_no"].AsInt();
    }

    // Board 300001 is event 3 times 100,000 plus team 1, and the sum goes to the BOUNTY_TEAM board
    // of event 3. The update is posted first so that the read after it covers all scores sent so
    // far.
    int UpdatedTeamScore() {
        server.Post("ranking_updateTeamScore", {{"teamid", "1"},
                                                {"calcrankingtype", "BOUNTY"},
                                                {"updaterankingtype", "BOUNTY_TEAM"},
                                                {"calctypeid", "300001"},
                                                {"updatetypeid", "3"}});
        return server.GetJson("ranking_getTeamScore?teamid=1&rankingtype=BOUNTY_TEAM&typeid=3")["score"].AsInt(-1);
    }

    TempFolder content;
    // 03:00 UTC is 12:00 in this zone, nine hours ahead, and that local time is what "modified"
    // must show.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2030, 12, 20, 3), 9h);
    TestServer server{{.content = content.Path(), .clock = clock}};
};

TEST_F(ServerRankings, TheBestScoreIsKeptAndBadOnesChangeNothing) {
    Send("HARD_QUEST", 1, 7, "40", {{"name", "Ann"}, {"title", "99999999999"}});
    EXPECT_EQ(Send("HARD_QUEST", 1, 8, std::to_string(largest)), http::ok);
    // The lower score must not replace the 40, but the new name that comes with it must still be
    // taken over.
    Send("HARD_QUEST", 1, 7, "12", {{"name", "Bea"}, {"title", "99999999999"}});
    // The first is one more than the largest 64-bit value; the others are far too long for any
    // integer type. All must be refused, not wrapped or cut down to the largest.
    const std::string tooLarge[] = {"9223372036854775808", "99999999999999999999999", std::string(1000, '9')};
    // Player 9 sends nothing but bad scores, so the page read for this player at the end also
    // proves that none of them left an entry.
    for (const char* bad : {"-1", "1.5", "many", ""}) {
        EXPECT_EQ(Send("HARD_QUEST", 1, 9, bad), http::badRequest) << bad;
    }
    for (const std::string& bad : tooLarge) EXPECT_EQ(Send("HARD_QUEST", 1, 8, bad), http::badRequest) << bad;

    const Json page = Page(server, "HARD_QUEST", 1, 7);
    EXPECT_THAT(Column(page, "score"), ElementsAre(largest, 40));
    EXPECT_EQ(page["self_data"]["rank_data"]["rank"], Json(2));
    EXPECT_EQ(page["self_data"]["rank_data"]["modified"], Json("2030-12-20 12:00:00"));
    EXPECT_EQ(page["self_data"]["user_data"]["name"], Json("Bea"));
    EXPECT_GT(page["self_data"]["user_data"]["title"].AsInt(), 0) << "it must fit the game's int";

    // A player without a score still gets user data, but no rank data at all, rather than a rank
    // of 0.
    const Json stranger = Page(server, "HARD_QUEST", 1, 9, "self")["self_data"];
    EXPECT_EQ(stranger["user_data"]["account_type"], Json(0));
    EXPECT_FALSE(stranger.Has("rank_data"));
}

TEST_F(ServerRankings, EveryRankIsOneMoreThanTheNumberOfHigherScores) {
    server.Transact([](server::Context& context) {
        server::ScoreBoard board(context, {"ANY", 1, 2030});
        std::mt19937_64 random(1);
        std::vector<std::int64_t> best(80);
        // 240 rounds over 80 players give each of them three scores, so the board has to keep the
        // best of several.
        for (int round = 0; round < 240; ++round) {
            const int user = round % 80;
            // The first 40 players only get 0 to 3, which forces many ties. The others get a
            // random number shifted right by 1 to 63 bits, which spreads the scores over every
            // size; a shift of at least 1 clears the sign bit, so none is negative.
            const auto score = static_cast<std::int64_t>(user < 40 ? random() % 4 : random() >> (1 + random() % 63));
            best[user] = std::max(best[user], score);
            board.Submit(user, score, round);
        }
        for (int user = 0; user < 80; ++user) {
            const Json page = board.Around(user, "en");
            // The page around a player must contain that player's own entry, also where many
            // others have the same score.
            EXPECT_THAT(page.Items(), testing::Contains(board.EntryOf(user)));
            for (const Json& entry : page.Items()) {
                const std::int64_t score = best.at(entry["user_data"]["user_id"].AsInt());
                const auto higher = std::ranges::count_if(best, [&](std::int64_t other) { return other > score; });
                // Equal scores share a rank and the next rank is skipped: 9, 5, 5, 2 rank as 1, 2,
                // 2, 4. A failed ASSERT only leaves this lambda, not the whole test.
                ASSERT_EQ(entry["rank_data"]["rank"].AsInt(), higher + 1);
            }
        }
    });
}

TEST_F(ServerRankings, AnEditionLastsUntilItsEventComesRoundAgain) {
    // Quest 1 starts on 1 December each year, so the score sent on 20 December 2030 belongs to the
    // edition that began in 2030.
    WriteFile(content.Path() / "resources/Master/QuestMasterTableAsset.csv", "quest_id,date_from\n1,12/01 00:00\n");
    Send("HARD_QUEST", 1, 7, "40");
    clock->SetUtc(DateTime(2031, 1, 5));
    // The new calendar year alone does not end the edition; the board is only empty once 1
    // December has come again.
    EXPECT_THAT(Column(Page(server, "HARD_QUEST", 1, 7), "score"), ElementsAre(40));
    clock->SetUtc(DateTime(2031, 12, 1));
    EXPECT_THAT(Column(Page(server, "HARD_QUEST", 1, 7), "score"), ElementsAre());
}

TEST_F(ServerRankings, TeamsFillInTurnAndScoreTheSumOfTheirMembers) {
    // The elements of a braced list are evaluated from left to right, so the players join in this
    // order. With two places in a team, 9 opens team 2 and 11 opens team 3, while 7 asks again and
    // stays in team 1.
    const std::vector teams{Join(7), Join(8), Join(9), Join(7), Join(10), Join(11)};
    EXPECT_THAT(teams, ElementsAre(1, 1, 2, 1, 2, 3));
    EXPECT_EQ(UpdatedTeamScore(), 0);
    Send("BOUNTY", 300001, 7, "30");
    Send("BOUNTY", 300001, 8, "12");
    // Board 300002 is that of team 2, so these 500 must stay out of team 1's 30 + 12 = 42.
    Send("BOUNTY", 300002, 9, "500");
    EXPECT_EQ(UpdatedTeamScore(), 42);
    // With the other member's 30 the sum no longer fits even 64 bits. The expected answer is the
    // largest int, not a wrapped, negative one.
    Send("BOUNTY", 300001, 8, std::to_string(largest));
    EXPECT_EQ(UpdatedTeamScore(), std::numeric_limits<int>::max());
}

// Board 500 adds up the rounds of tournament 5, where 513 is a board of round 1 and 521 one of
// round 2. Each counts with its best score, so 50 + 8 = 58; 611 belongs to tournament 6. The total
// cannot be sent to directly.
TEST_F(ServerRankings, ATournamentRanksTheSumOfTheRounds) {
    Send("TOURNAMENT", 513, 7, "30");
    Send("TOURNAMENT", 513, 7, "50");
    Send("TOURNAMENT", 521, 7, "8");
    Send("TOURNAMENT", 611, 7, "1000");
    EXPECT_EQ(Send("TOURNAMENT", 500, 7, "9999"), http::badRequest);
    EXPECT_THAT(Column(Page(server, "TOURNAMENT", 500, 7), "score"), ElementsAre(58));
}

TEST(ServerRivals, EveryKindOfBoardHasSomeUnlessSamplesAreOff) {
    const TestServer server({.content = Resources::ContentFolder()});
    const TestServer bare({.content = Resources::ContentFolder(), .withSamples = false});
    const std::pair<const char*, int> boards[] = {{"ACHIEVE", 0}, {"HARD_QUEST", 101}, {"BOUNTY", 100001}};
    // Player 7 joins on both servers, so that the bare one's empty bounty board is due to the
    // missing samples and not to a team without members.
    for (const TestServer* each : {&server, &bare})
        each->Get("team_getJoinTeamNo?teamtype=BOUNTY&typeid=1&maxmember=20&userid=7");
    for (const auto& [type, typeId] : boards) {
        const std::vector<std::int64_t> scores = Column(Page(server, type, typeId, 7), "score");
        // An ASSERT, because front() and back() below need a list that is not empty.
        ASSERT_GE(scores.size(), 4u) << type;
        EXPECT_GT(scores.front(), 5 * scores.back()) << type;
        EXPECT_THAT(Column(Page(bare, type, typeId, 7), "score"), ElementsAre());
    }
}

} // namespace

TEST(ServerRivals, OnlyBoardsThatTheGameCanAskForAreMadeByReading) {
    const auto clock = std::make_shared<VirtualClock>(DateTime(2030, 12, 20, 3), 9h);
    const TestServer server({.content = Resources::ContentFolder(), .clock = clock});
    const auto status = [&](const std::string& query) {
        return server.Get(fmt::format("ranking_getRankListAndSelfRank?userid=7&rankpos=top&{}", query)).status;
    };
    // A year left out means the current edition, 2030 here; the one before it can be read too, but
    // neither older nor future ones. A well-formed number without a board is not found, while one
    // that is no number is a bad request.
    const std::pair<const char*, int> cases[] = {
        {"rankingtype=ACHIEVE&typeid=0&year=0", http::ok},
        {"rankingtype=ACHIEVE&typeid=0", http::notFound},
        {"rankingtype=ACHIEVE&typeid=1&year=0", http::notFound},
        {"rankingtype=HARD_QUEST&typeid=101", http::ok},
        {"rankingtype=HARD_QUEST&typeid=101&year=2029", http::ok},
        {"rankingtype=HARD_QUEST&typeid=101&year=2028", http::notFound},
        {"rankingtype=HARD_QUEST&typeid=101&year=2031", http::notFound},
        {"rankingtype=HARD_QUEST&typeid=999", http::notFound},
        {"rankingtype=BOUNTY&typeid=100001", http::ok},
        {"rankingtype=BOUNTY&typeid=100000", http::notFound},
        {"rankingtype=BOUNTY&typeid=9900001", http::notFound},
        {"rankingtype=BOUNTY_TEAM&typeid=1", http::notFound},
        {"rankingtype=TOURNAMENT&typeid=100", http::ok},
        {"rankingtype=TOURNAMENT&typeid=118", http::ok},
        {"rankingtype=TOURNAMENT&typeid=119", http::notFound},
        {"rankingtype=TOURNAMENT&typeid=141", http::notFound},
        {"rankingtype=TOURNAMENT&typeid=9900", http::notFound},
        {"rankingtype=SCORE&typeid=1", http::notFound},
        {"rankingtype=HARD_QUEST&typeid=abc", http::badRequest},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(status(query), expected) << query;
    EXPECT_EQ(server.Get("ranking_getTeamRankList?typeid=111&year=2027").status, http::notFound);

    // A bounty team's board waits for its first member before the rivals enter.
    EXPECT_THAT(Column(Page(server, "BOUNTY", 100002, 7), "score"), ElementsAre());
    // With one place in each team, player 7 fills team 1 and player 8 becomes the first member of
    // team 2, whose board is 100002.
    server.Get("team_getJoinTeamNo?teamtype=BOUNTY&typeid=1&maxmember=1&userid=7");
    server.Get("team_getJoinTeamNo?teamtype=BOUNTY&typeid=1&maxmember=1&userid=8");
    EXPECT_THAT(Column(Page(server, "BOUNTY", 100002, 7), "score"), testing::Not(ElementsAre()));
}
