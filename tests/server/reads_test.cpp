// Questions never change the database, whatever they ask.

#include <map>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/csv.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

// The edition that the clock stands in; the random years are drawn around it.
constexpr int year = 2030;

/// The rows of every table, by name.
std::map<std::string, std::int64_t> RowCounts(const std::filesystem::path& file) {
    // A connection of its own, opened read-only beside the running server, so that counting cannot
    // itself change what is counted.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Runs one statement and hands each row to the callback. The statement is finalized before the
    // lambda returns, because sqlite3_close refuses to close a connection that still has open
    // ones.
    const auto query = [&](const std::string& sql, const auto& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    };
    std::vector<std::string> tables;
    query("SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* statement) {
        // SQLite's text is only valid until the next step, so it is copied into the list here.
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    });
    std::map<std::string, std::int64_t> counts;
    for (const std::string& table : tables) {
        // Table names cannot be bound as parameters, so the name becomes part of the statement, in
        // quotes in case it is also an SQL keyword.
        query(fmt::format("SELECT count(*) FROM \"{}\"", table),
              [&](sqlite3_stmt* statement) { counts[table] = sqlite3_column_int64(statement, 0); });
    }
    sqlite3_close(db);
    return counts;
}

/// The first column of one of the game's tables.
std::vector<int> IdsOf(std::string_view table) {
    const std::filesystem::path file =
        Resources::ContentFolder() / fmt::format("resources/Master/{}TableAsset.csv", table);
    std::vector<int> ids;
    const std::vector<CsvLine> lines = ParseCsv(ReadFile(file).value_or(""));
    for (std::size_t line = 1; line < lines.size(); ++line) ids.push_back(std::stoi(lines[line].cells.at(0)));
    return ids;
}

// The text also serves as a key in the map of answers, so the same board must be asked for with
// exactly the same year text. An empty one asks for the current edition.
std::string RankList(std::string_view type, int typeId, std::string_view yearQuery) {
    return fmt::format("ranking_getRankListAndSelfRank?rankingtype={}&typeid={}&userid=7&rankpos=top{}", type, typeId,
                       yearQuery);
}

/// Asks the questions of the game and some that it never asks, with values of every kind.
class RandomReads final {
public:
    // None of the three lists may be empty, since OneOf divides by the number of choices.
    RandomReads(std::vector<int> quests, std::vector<int> bounties, std::vector<int> tournaments)
        : quests(std::move(quests)), bounties(std::move(bounties)), tournaments(std::move(tournaments)) {}

    std::string Next() {
        struct Endpoint {
            const char* path;
            std::vector<const char*> fields;
        };
        // An endpoint listed more than once is drawn more often: the rank list takes three of the
        // 28 places, because reading a board is where rows could be made.
        static const std::vector<Endpoint> endpoints{
            {"ranking_getRankListAndSelfRank", {"rankingtype", "typeid", "userid", "rankpos", "year"}},
            {"ranking_getRankListAndSelfRank", {"rankingtype", "typeid", "userid", "rankpos", "year"}},
            {"ranking_getRankListAndSelfRank", {"rankingtype", "typeid", "userid", "rankpos", "year"}},
            {"ranking_getTeamScore", {"teamid", "rankingtype", "typeid", "year"}},
            {"ranking_getTournament", {"typeid", "year"}},
            {"ranking_getTeamRankList", {"typeid", "year", "userid"}},
            {"ranking_getTeamRankList", {"typeid", "year", "userid"}},
            {"bbs_get", {"bbstype", "typeid", "page", "lang"}},
            {"question_get", {"page", "category", "writer", "userid"}},
            {"question_getFromUserId", {"page", "category", "writer", "userid"}},
            {"question_getFilterList", {}},
            {"questionSupport_getRankList", {}},
            {"storyMaker_getNewList", {"page", "userid"}},
            {"storyMaker_getPopularList", {"page", "userid"}},
            {"storyMaker_getLegendList", {"page", "userid"}},
            {"storyMaker_getRandomList", {"page", "userid"}},
            {"storyMaker_getFromUserId", {"userid"}},
            {"storyMaker_getFromCode", {"code"}},
            {"news_get", {"userid", "lang"}},
            {"article_index", {"lang"}},
            {"present_index", {"userid"}},
            {"ban_get", {"userid"}},
            {"cropro_getCampaigns", {}},
            {"cropro_getRewards", {"userid", "campaign_code"}},
            {"text_index", {"type"}},
            {"closing_get", {}},
            {"version_index", {}},
            {"assetBundle_index", {}},
        };
        const Endpoint& endpoint = endpoints[Below(endpoints.size())];
        std::string url = fmt::format("{}?appid=lantern", endpoint.path);
        for (const std::string_view field : endpoint.fields) {
            // One field in five is left out, so missing parameters are tried as well as wrong
            // ones.
            if (Below(5) == 0) continue;
            // Values may hold spaces, equals signs and characters outside ASCII, which must reach
            // the server as part of the value and not break up the query.
            url += fmt::format("&{}={}", field, text::UrlEscape(ValueOf(field)));
        }
        return url;
    }

private:
    std::size_t Below(std::size_t count) { return random() % count; }
    template <class T>
    T OneOf(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    // The order of the checks matters: one value in eight is malformed whatever the field, then
    // come the fields with rules of their own, and the last line serves all the rest, such as
    // userid, page and code.
    std::string ValueOf(std::string_view field) {
        if (Below(8) == 0) return OneOf<std::string>({"", "-1", "x", "1.5", "1 OR 1=1", "ＡＢ", "9999999999999999999"});
        if (field.ends_with("type")) {
            // The whole list is built on each call, so the number for the made-up type is drawn
            // even when another entry is chosen. Changing the list changes every question after
            // it.
            return OneOf<std::string>({"ACHIEVE", "HARD_QUEST", "BOUNTY", "BOUNTY_TEAM", "TOURNAMENT", "BOUNTY",
                                       "hard_quest", "SCORE", fmt::format("T{}", random())});
        }
        if (field == "typeid") {
            switch (Below(5)) {
            case 0: return std::to_string(OneOf(quests));
            // Event 3 and team 2 make 300002. Team 99,999 is the last number before those of the
            // next event begin.
            case 1: return std::to_string(OneOf(bounties) * 100'000 + OneOf<int>({0, 1, 2, 99'999}));
            // Tournament 5 with 13 makes 513, a board of round 1; many of the other endings belong
            // to no board.
            case 2: return std::to_string(OneOf(tournaments) * 100 + static_cast<int>(Below(100)));
            case 3: return std::to_string(Below(200));
            default: return std::to_string(random() % 2'000'000'001);
            }
        }
        // One year in three is anything from 0 to 9999, the others run from 2027 to 2031, so that
        // both existing editions and their nearest neighbours come up often.
        if (field == "year") return std::to_string(Below(3) == 0 ? Below(10'000) : year - 3 + Below(5));
        if (field == "rankpos") return OneOf<std::string>({"top", "self", "middle"});
        if (field == "lang") return OneOf<std::string>({"ja", "en", "fr"});
        // The last choice is too large for 32 bits, and the one before it is a user that most
        // likely does not exist.
        return std::to_string(OneOf<std::uint64_t>({0, 1, 7, 100'001, Below(2'000'000'000), 99'999'999'999}));
    }

    std::vector<int> quests;
    std::vector<int> bounties;
    std::vector<int> tournaments;
    // A fixed seed gives the same questions in every run, so a failure can be repeated.
    std::mt19937_64 random{19};
};

TEST(ServerReads, TenThousandRandomQuestionsChangeNoRowAndEveryRealBoardStillAnswers) {
    const TempFolder folder;
    const std::filesystem::path database = folder.Path() / "server.db";
    const auto clock = std::make_shared<VirtualClock>(DateTime(year, 12, 20, 3), 9h);
    // The database has to be a file, because RowCounts opens it from outside the server.
    const TestServer server({.database = database, .content = Resources::ContentFolder(), .clock = clock});
    const std::vector<int> quests = IdsOf("QuestMaster");
    const std::vector<int> bounties = IdsOf("BountyMaster");
    const std::vector<int> tournaments = IdsOf("TournamentMaster");

    // Every board that the game shows, of this edition and the ones before, opened once as the game opens it.
    std::vector<std::string> boards{RankList("ACHIEVE", 0, "&year=0")};
    for (const std::string edition : {"", "&year=2029", "&year=2028"}) {
        for (const int id : quests) boards.push_back(RankList("HARD_QUEST", id, edition));
        for (const int id : bounties) {
            // A bounty team's board stays empty until the team has a member, so player 7 joins
            // before it is read.
            server.Get(fmt::format("team_getJoinTeamNo?teamtype=BOUNTY&typeid={}&maxmember=20&userid=7", id));
            boards.push_back(RankList("BOUNTY", id * 100'000 + 1, edition));
        }
        for (const int id : tournaments) {
            boards.push_back(RankList("TOURNAMENT", id * 100, edition));
            for (int round = 1; round <= 3; ++round) {
                // Tournament 5 and round 2 make typeid 521, the first board of that round.
                boards.push_back(fmt::format("ranking_getTeamRankList?typeid={}{}1{}", id, round, edition));
            }
        }
    }
    std::map<std::string, std::string> answers;
    for (const std::string& board : boards) {
        // Opening a board for the first time may add its rivals, so this happens before the rows
        // are counted. Boards that are not found, such as those of too old an edition, are dropped
        // here.
        if (const HttpResponse answer = server.Get(board); answer.status == http::ok) answers[board] = answer.body;
    }
    // More answers than there are events, so boards of more than one edition must have answered.
    ASSERT_GT(answers.size(), quests.size() + bounties.size() + tournaments.size());
    EXPECT_THAT(answers[RankList("HARD_QUEST", quests.back(), "")], testing::HasSubstr("rank_list\":[{"));
    const std::map<std::string, std::int64_t> before = RowCounts(database);

    RandomReads reads(quests, bounties, tournaments);
    int refused = 0;
    for (int i = 0; i < 10'000; ++i) {
        const std::string url = reads.Next();
        const int status = server.Get(url).status;
        // A refusal is a fine answer to a senseless question; only a failure of the server itself
        // is not.
        ASSERT_LT(status, http::serverError) << url;
        refused += status >= http::badRequest;
    }
    EXPECT_GT(refused, 1000) << "the reads should reach past what the game asks";
    EXPECT_EQ(RowCounts(database), before);
    // Equal row counts would not show a row that was changed in place, so every board must also
    // give the same text as before.
    for (const auto& [board, answer] : answers) EXPECT_EQ(server.Get(board).body, answer) << board;
}

} // namespace
