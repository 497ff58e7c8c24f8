// Leaderboards, their sample rivals, and teams.

#include "server/endpoints/rankings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/big_int.h"
#include "engine/core/clock.h"
#include "engine/core/encoding.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "server/endpoints/tournaments.h"
#include "server/endpoints/users.h"

namespace server {
namespace {

// Takes scores from the game and returns ranked lists, each from a ScoreBoard named by type, type
// id and year. ReadKey builds that key and, when the request gives no year, uses the edition now
// running. Scores go through OpenBoard, which brings in the sample rivals first, and then through
// Submit, which also keeps a tournament's total. Reads go through ReadBoard, which is stricter
// about which boards it will make. Teams have their own tables: JoinTeam deals players into
// numbered teams, and UpdateTeamScore stores the sum of the members' board as the team's score.
constexpr Sql teamSchema = R"(
    CREATE TABLE team_members (type TEXT, type_id INTEGER, year INTEGER, user_id INTEGER, team INTEGER NOT NULL,
                               PRIMARY KEY (type, type_id, year, user_id)) WITHOUT ROWID;
    CREATE INDEX members_by_team ON team_members (type, type_id, year, team);
    CREATE TABLE team_scores (type TEXT, type_id INTEGER, year INTEGER, team INTEGER, score INTEGER NOT NULL,
                              PRIMARY KEY (type, type_id, year, team)) WITHOUT ROWID)";

constexpr int maxTypeLength = 32;
// Far more digits than a board can keep, so that an oversized score is parsed as a BigInt and
// refused for its size, not cut or wrapped.
constexpr int maxScoreDigits = 1000;
constexpr int maxYear = 9999;
// Fits a 32-bit int and still leaves room for packed bounty ids: with teamLimit as the factor,
// events up to 19,999 can have every team number.
constexpr int maxTypeId = 2'000'000'000;

/// A bounty's board is its event's id times this, plus the team.
constexpr int teamLimit = 100'000;

/// Where the events behind a type of board are dated.
struct EventTable {
    std::string_view type;
    std::string_view table;
    std::string_view idColumn;
    // A board's type id divided by this, rounded down, is the event's id. Bounty board 300,002 is
    // team 2 of event 3.
    int boardsPerEvent;
};

// BOUNTY and BOUNTY_TEAM share a table, but BOUNTY alone packs a team into its type id. A type
// that is missing here, such as ACHIEVE, has no dated event, and its edition is the calendar year.
constexpr std::array eventTables{
    EventTable{"HARD_QUEST", "QuestMaster", "quest_id", 1},
    EventTable{"BOUNTY", "BountyMaster", "bounty_id", teamLimit},
    EventTable{"BOUNTY_TEAM", "BountyMaster", "bounty_id", 1},
    EventTable{"TOURNAMENT", "TournamentMaster", "id", boardsPerTournament},
};

// Table cells are text. One that does not parse counts as 0, so a blank cell does not stop the
// caller.
int IntOf(const Json& cell) {
    return ParseInt(cell.AsString()).value_or(0);
}

// The pointer leads into the constant array, so it stays valid; null means that the type has no
// dated events.
const EventTable* EventTableOf(std::string_view type) {
    const auto events = std::ranges::find(eventTables, type, &EventTable::type);
    return events == eventTables.end() ? nullptr : &*events;
}

/// The table's row of the event behind a board; null when none gives it.
Json EventOf(const Context& context, const EventTable& events, int typeId) {
    for (Json& event : ReadMasterTable(context, events.table)) {
        if (IntOf(event[events.idColumn]) == typeId / events.boardsPerEvent) return std::move(event);
    }
    return {};
}

std::int64_t Now(const Context& context) {
    return context.clock.UtcNow().UnixSeconds();
}

// Tournament ids come in blocks of boardsPerTournament: the first id of a block is the total, and
// the ids after it are boards of the rounds.
bool IsWholeTournament(const BoardKey& key) {
    return key.type == "TOURNAMENT" && key.typeId % boardsPerTournament == 0;
}

/// A score in a tournament's round also raises the player's sum over the rounds.
void Submit(Context& context, ScoreBoard& board, const BoardKey& key, int userId, std::int64_t score,
            std::int64_t time) {
    // Has to come before the sum below, which reads the stored scores back from the database.
    board.Submit(userId, score, time);
    if (key.type != "TOURNAMENT") return;
    // Takes the id down to the first of its block, which is the total's board.
    const BoardKey whole{key.type, key.typeId - key.typeId % boardsPerTournament, key.year};
    std::int64_t sum = 0;
    // The sum is built again from the stored rounds, so it holds whatever the board made of the
    // new score. The strict lower bound keeps the total's own row out of it. CROSS JOIN makes
    // SQLite go through boards first and look up scores for the few that match.
    for (const Json& round : context.db.Rows(R"(
            SELECT score FROM boards CROSS JOIN scores ON board = id
            WHERE type = ?1 AND year = ?2 AND type_id > ?3 AND type_id < ?3 + ?4 AND user_id = ?5)",
                                             key.type, key.year, whole.typeId, boardsPerTournament, userId)) {
        sum = AddScores(sum, round["score"].AsInt64());
    }
    // Built directly and not through OpenBoard, which would call AdvanceTournament in the middle
    // of a submission.
    ScoreBoard(context, whole).Submit(userId, sum, time);
}

// Sample rivals

/// From 0 to 1, and always the same for one rival on one board.
double Luck(const BoardKey& key, int rivalId) {
    constexpr unsigned steps = 1009;
    // The hash of rival and board stands in for a random number, so nothing has to be stored to
    // repeat it. A remainder of 504 gives about 0.4995, and the largest, 1008, stays just under 1.
    return Crc32(fmt::format("{} {} {} {}", rivalId, key.type, key.typeId, key.year)) % steps / double{steps};
}

// Each id in the space-separated columns becomes an entry, and all ids of a kind share that kind's
// level: servants "3 7" with servant_lv 50 give two entries of level 50. The two attack entries
// carry a level and no id, so theirs is 0.
std::string EquipJson(const Json& rival) {
    Json list = Json::Array();
    const auto add = [&](const char* type, int id, int lv) {
        list.Add(Json::Object({{"type", type}, {"id", id}, {"lv", lv}}));
    };
    for (const auto& [type, column] : {std::pair("servant", "servants"), std::pair("artifact", "artifacts")}) {
        for (const auto& id : text::Split(rival[column].AsString(), " ")) {
            add(type, ParseInt(id).value_or(0), IntOf(rival[fmt::format("{}_lv", type)]));
        }
    }
    for (const char* type : {"servant_attack", "artifact_attack"}) add(type, 0, IntOf(rival[type]));
    return Json::Object({{"list", list}}).Dump();
}

void AddRivals(Context& context) {
    for (const Json& rival : ReadContentCsv(context, "server/rivals.csv")) {
        const int id = IntOf(rival["id"]);
        // A rival is stored as an ordinary user, with the Japanese texts in that row. The English
        // ones go to sample_rivals, whose ids also tell EnterRivals whom to place on a board.
        context.db.Run("INSERT OR REPLACE INTO users VALUES (?, ?, 'ja', ?, ?, ?, ?, ?, ?)", id, Now(context),
                       rival["name_ja"].AsString(), rival["comment_ja"].AsString(), IntOf(rival["max_stage"]),
                       IntOf(rival["play_sec"]), EquipJson(rival), rival["title"].AsString());
        context.db.Run("INSERT INTO sample_rivals VALUES (?, ?, ?)", id, rival["name_en"].AsString(),
                       rival["comment_en"].AsString());
    }
}

// Endpoints

BoardKey ReadKey(const Context& context, const Fields& fields, std::string_view typeField = "rankingtype",
                 std::string_view idField = "typeid") {
    // The field names can be changed so that UpdateTeamScore can read two keys from one request. A
    // year in the request then applies to both.
    return ReadEdition(context, fields, fields.RequiredText(typeField, maxTypeLength), idField);
}

Response SendScore(Context& context, const Request& request) {
    const std::optional<BigInt> score = BigInt::Parse(request.fields.RequiredText("score", maxScoreDigits));
    if (!score || *score < 0) throw Refusal("score must be a whole number from 0");
    // The game's largest scores, a late tournament's damage, stay many digits short of this. A larger one is refused
    // rather than kept as another number.
    if (*score > std::numeric_limits<std::int64_t>::max()) throw Refusal("score is larger than a board keeps");
    const BoardKey key = ReadKey(context, request.fields);
    // Submit works the total out from the rounds, so a posted one could disagree with them.
    if (IsWholeTournament(key)) throw Refusal("A tournament's total is not posted");
    if (key.type == "TOURNAMENT") CheckTournamentEntry(context, key);
    // Comes after the checks, so that a refused score leaves the player's profile as it was.
    const int userId = SaveProfile(context, request.fields);
    ScoreBoard board = OpenBoard(context, key);
    Submit(context, board, key, userId, score->ToInt64(), Now(context));
    return Response::Done();
}

/// Empty for a board that the game can ask for.
std::string_view WhyUnaskable(const Context& context, const BoardKey& key) {
    // Must be tested before the event tables, which do not list ACHIEVE and would make it an
    // unknown type.
    if (key.type == "ACHIEVE")
        return key.typeId == 0 && key.year == 0 ? "" : "the clear counts are type id 0 of year 0";
    // A team's sum is read as one number, never as a list.
    const EventTable* events = key.type == "BOUNTY_TEAM" ? nullptr : EventTableOf(key.type);
    if (!events) return "an unknown type";
    if (EventOf(context, *events, key.typeId).IsNull()) return "no event of the tables has that id";
    // 300,000 is event 3 with no team and is refused, while 300,001 is its team 1.
    if (key.type == "BOUNTY" && key.typeId % teamLimit == 0) return "teams count from 1";
    if (key.type == "TOURNAMENT" && !NamesTournamentBoard(key.typeId)) return "a tournament has no such board";
    const int current = CurrentEdition(context, key.type, key.typeId).year;
    // If the current edition is 2030, then 2030 and 2029 pass.
    if (key.year != current && key.year != current - 1) return "only the current edition and the one before are kept";
    return "";
}

/// Whether anyone has been placed in the bounty team of the board.
bool HasMembers(Context& context, const BoardKey& key) {
    // Unpacks the board's id the way EventOf does: board 300,002 looks for team 2 under type id 3,
    // the plain event id that JoinTeam stored.
    return !context.db
                .First("SELECT 1 FROM team_members WHERE type = ? AND type_id = ? AND year = ? AND team = ?", key.type,
                       key.typeId / teamLimit, key.year, key.typeId % teamLimit)
                .IsNull();
}

Refusal NoSuchBoard(std::string_view why) {
    return Refusal(fmt::format("The game has no such leaderboard: {}", why), http::notFound);
}

/// A read makes a board, with its sample rivals, only where the game can ask for one, and a bounty team's only once the
/// team has a member: until then it reads as empty. A board that a score has made is read whatever its key.
ScoreBoard ReadBoard(Context& context, const BoardKey& key) {
    ScoreBoard board(context, key, ScoreBoard::Missing::ReadAsEmpty);
    // A tournament's boards get their rivals as the rounds begin, which any of its boards brings up to date.
    const bool isTournament = key.type == "TOURNAMENT";
    // An ordinary board that exists is returned at once, so reading it neither checks its key nor
    // adds rivals.
    if (board.Exists() && !isTournament) return board;
    if (const std::string_view why = WhyUnaskable(context, key); !why.empty()) {
        // Reached by a tournament board that exists but can no longer be asked for, such as one of
        // an older edition. It is read as stored, and the tournament is not advanced.
        if (board.Exists()) return board;
        throw NoSuchBoard(why);
    }
    if (isTournament) {
        AdvanceTournament(context, key);
        // Opened a second time because the board above was looked up before AdvanceTournament,
        // which may have made it since.
        return {context, key, ScoreBoard::Missing::ReadAsEmpty};
    }
    if (key.type == "BOUNTY" && !HasMembers(context, key)) return board;
    return OpenBoard(context, key);
}

Response GetRankList(Context& context, const Request& request) {
    const int userId = request.fields.UserId();
    const bool isTop = request.fields.OneOf("rankpos", {"top", "self"}) == "top";
    const std::string language = LanguageOf(context, request.fields);
    const ScoreBoard board = ReadBoard(context, ReadKey(context, request.fields));
    Json answer;
    answer.Set("rank_list", isTop ? board.Top(language) : board.Around(userId, language));
    // Sent with either list, so players learn their own place even when they are not among the
    // top.
    answer.Set("self_data", board.EntryOf(userId));
    return Response::Of(answer);
}

Response JoinTeam(Context& context, const Request& request) {
    const Fields& query = request.fields;
    const std::string type = query.RequiredText("teamtype", maxTypeLength);
    const int typeId = query.Int("typeid");
    // The _TEAM type is needed for the date: under BOUNTY_TEAM a type id of 3 is event 3, while
    // under BOUNTY it would be divided by teamLimit and look for event 0.
    const int year = CurrentEdition(context, type + "_TEAM", typeId).year;
    // Places the player in the newest team, or in the next one when that is full: with maxmember
    // 30 and 30 players in team 4, the answer is 5. With no members yet, coalesce gives team 1. OR
    // IGNORE leaves a player who has already joined in the same team. The cap keeps team numbers
    // below teamLimit, so that they fit a packed board id; the last team then takes everyone who
    // follows.
    context.db.Run(R"(
        WITH members AS NOT MATERIALIZED (SELECT team FROM team_members WHERE type = ?1 AND type_id = ?2 AND year = ?3),
             newest AS (SELECT coalesce(max(team), 1) AS number FROM members)
        INSERT OR IGNORE INTO team_members
        SELECT ?1, ?2, ?3, ?4, min(number + ((SELECT count(*) FROM members WHERE team = number) >= ?5), ?6) FROM newest)",
                   type, typeId, year, query.UserId(), query.Int("maxmember", 1), teamLimit - 1);
    // Reads the stored row and not the number worked out above, because for a player who had
    // joined before the INSERT changed nothing.
    return Response::Of(context.db.First(
        "SELECT team AS team_no FROM team_members WHERE type = ? AND type_id = ? AND year = ? AND user_id = ?", type,
        typeId, year, query.UserId()));
}

Response UpdateTeamScore(Context& context, const Request& request) {
    const BoardKey members = ReadKey(context, request.fields, "calcrankingtype", "calctypeid");
    const BoardKey teams = ReadKey(context, request.fields, "updaterankingtype", "updatetypeid");
    // The score comes from the members' board and not from the request. Replacing the row means
    // that a repeated call does not count the sum twice.
    context.db.Run("INSERT OR REPLACE INTO team_scores VALUES (?, ?, ?, ?, ?)", teams.type, teams.typeId, teams.year,
                   request.fields.Int("teamid"), OpenBoard(context, members).Sum());
    return Response::Done();
}

Response GetTeamScore(Context& context, const Request& request) {
    const BoardKey teams = ReadKey(context, request.fields);
    // The answer is read as an int, so a larger sum is capped: 5,000,000,000 goes out as
    // 2,147,483,647. With two arguments, min is SQLite's plain function and not an aggregate, so a
    // team without a row yields no row.
    const Json score = context.db.Value(
        "SELECT min(score, ?) FROM team_scores WHERE type = ? AND type_id = ? AND year = ? AND team = ?",
        std::numeric_limits<int>::max(), teams.type, teams.typeId, teams.year, request.fields.Int("teamid"));
    return Response::Of(Json::Object({{"score", score.AsInt()}}));
}

} // namespace

BoardKey CurrentEdition(const Context& context, std::string type, int typeId) {
    // Shifted so that the year and the comparison below follow Japan's clock and not UTC.
    const DateTime now = context.clock.UtcNow() + japanOffset;
    BoardKey key{std::move(type), typeId, now.Year()};
    const EventTable* events = EventTableOf(key.type);
    if (!events) return key;
    if (const Json event = EventOf(context, *events, typeId); !event.IsNull()) {
        // The tables give a month, day and time without a year, so this year's is put in front.
        const std::string start = fmt::format("{}/{}", key.year, event["date_from"].AsString());
        // An edition bears the year in which it began. On 5 January 2030, an event that starts on
        // 12/20 has its 2030 start still ahead, so the edition is 2029. A date that does not parse
        // counts as begun and keeps the calendar year.
        if (DateTime::Parse(start, "yyyy/M/d H:mm").value_or(now) > now) --key.year;
    }
    return key;
}

void CheckAskable(const Context& context, const BoardKey& key) {
    if (const std::string_view why = WhyUnaskable(context, key); !why.empty()) throw NoSuchBoard(why);
}

BoardKey ReadEdition(const Context& context, const Fields& fields, std::string type, std::string_view idField) {
    // A year in the request is used without looking at the event, which lets the game ask for an
    // earlier edition. The limit on how early is set in WhyUnaskable.
    if (fields.Has("year")) return {std::move(type), fields.Int(idField, 0, maxTypeId), fields.Int("year", 0, maxYear)};
    return CurrentEdition(context, std::move(type), fields.Int(idField, 0, maxTypeId));
}

/// The rivals are listed strongest first, and spread over the range that rival_scores.json gives the type: many near
/// its low end, for a newcomer to pass, and a few far ahead.
void EnterRivals(Context& context, ScoreBoard& board, const BoardKey& key) {
    // The largest share that luck takes off: with a par of 1000 a rival ends between 850 and 1000.
    constexpr double swing = 0.15;
    constexpr double oldestScoreSeconds = 6 * 3600;
    const Json range = ReadContentJson(context, "rival_scores.json")[key.type];
    // A type that the file does not list gets no rivals, and its board holds players' scores
    // alone.
    if (range.IsNull()) return;
    // Must be above 0, since the range is worked out as a ratio to it.
    const double lowest = range["lowest"].AsDouble(1);
    // One rival in this many goes onto the board, and 1 enters them all. It is a divisor below, so
    // it cannot be 0.
    const int oneIn = range["one_in"].AsInt(1);

    // Each round of a tournament is dealt anew, or the same block would always win.
    const auto cut = key.type == "TOURNAMENT" ? Crc32(fmt::format("{} {}", key.typeId / 10, key.year)) % 64 : 0;
    // The last digit of the type id picks the hand: with oneIn 4 and a cut of 0, boards ending in
    // 1, 2, 3 and 4 get hands 1, 2, 3 and 0, so they share no rival. The cut moves these hands by
    // the same amount and keeps them apart.
    const int ownHand = (key.typeId % 10 + static_cast<int>(cut)) % oneIn;

    // The place in this order is taken as the rival's strength, so ids must run from the strongest
    // to the weakest.
    const std::vector<Json> rivals = context.db.Rows("SELECT id FROM sample_rivals ORDER BY id");
    for (int i = 0; i < std::ssize(rivals); ++i) {
        // Dealt back and forth, so that every block of a tournament is about as strong.
        const int hand = i / oneIn % 2 == 0 ? i % oneIn : oneIn - 1 - i % oneIn;
        // With oneIn 4, the first eight rivals go to hands 0, 1, 2, 3, 3, 2, 1, 0. Hand 0 gets the
        // first and the eighth, hand 3 the fourth and the fifth.
        if (hand != ownHand) continue;
        const int rivalId = rivals[i]["id"].AsInt();
        const double luck = Luck(key, rivalId);
        // Runs from 1 for the first rival down to just above 0 for the last.
        const double strength = 1 - static_cast<double>(i) / static_cast<double>(rivals.size());
        // Equal steps of strength multiply the score by equal factors. From 100 to 10,000, a
        // strength of 0.5 gives 1,000, so half of the rivals lie in the lowest tenth of the range.
        const double par = lowest * std::pow(range["highest"].AsDouble(1) / lowest, strength);
        // Luck may push a weak rival under the range, and the maximum lifts it back: par 105 at
        // luck 0.5 is about 97 and becomes 100 if that is the lowest. The same luck dates the
        // score, here three hours back.
        Submit(context, board, key, rivalId, std::llround(std::max(par * (1 - swing * luck), lowest)),
               Now(context) - std::llround(luck * oldestScoreSeconds));
    }
}

ScoreBoard OpenBoard(Context& context, const BoardKey& key) {
    ScoreBoard board(context, key);
    // A tournament is advanced on every opening, not just the first, because rivals join as its
    // rounds begin.
    if (key.type == "TOURNAMENT") {
        AdvanceTournament(context, key);
    } else if (board.IsNew()) {
        // Done for a new board alone, so that rivals enter once and later openings leave their
        // scores as they are.
        EnterRivals(context, board, key);
    }
    return board;
}

// AddRivals fills the table from which EnterRivals draws. An ordinary board made while that table
// is empty gets no rivals later, as it is no longer new.
Family RankingFamily() {
    return {
        .name = "rankings",
        .schema = {ScoreBoard::schema, teamSchema},
        .routes =
            {
                {Method::Post, "/ranking_sendScore", SendScore},
                {Method::Get, "/ranking_getRankListAndSelfRank", GetRankList},
                {Method::Get, "/team_getJoinTeamNo", JoinTeam},
                {Method::Post, "/ranking_updateTeamScore", UpdateTeamScore},
                {Method::Get, "/ranking_getTeamScore", GetTeamScore},
            },
        .addSamples = AddRivals,
    };
}

} // namespace server
