/*
 * Keeps each player's best score per leaderboard in SQLite and turns the scores into ranked pages
 * for the game. The constructor finds or makes the row in `boards`, whose id then selects the
 * board in the score queries. `Submit` writes only to `scores`; triggers carry each change into
 * `score_counts`, from which `RankOf` computes a rank. Page reads first select places, then
 * `Entries` adds ranks and the profiles from `users` and `sample_rivals`.
 */
#include "server/endpoints/score_board.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/clock.h"

namespace server {
namespace {

constexpr int topPageSize = 30;
constexpr int neighbours = 10;

/// For a player whom the server has not met.
Json NoProfile(int userId) {
    return Json::Object({{"user_id", userId}, {"account_type", 0}});
}

} // namespace

// Counting the rows above a score takes too long on a large board. So `score_counts` holds, for each of a score's eight
// bytes, how many scores begin with the same bytes up to there; a rank is then a sum of at most 255 counts per byte.
// `seniority` is the negated time, so that one index orders a board.
const Sql ScoreBoard::schema = R"(
    CREATE TABLE boards (id INTEGER PRIMARY KEY, type TEXT NOT NULL, type_id INTEGER NOT NULL, year INTEGER NOT NULL,
                         UNIQUE (type, year, type_id));
    CREATE TABLE scores (board INTEGER, user_id INTEGER, score INTEGER NOT NULL, seniority INTEGER NOT NULL,
                         PRIMARY KEY (board, user_id)) WITHOUT ROWID;
    CREATE INDEX scores_in_order ON scores (board, score, seniority, user_id);

    CREATE TABLE byte_shifts (shift INTEGER PRIMARY KEY);
    INSERT INTO byte_shifts VALUES (0), (8), (16), (24), (32), (40), (48), (56);
    CREATE TABLE score_counts (board INTEGER, shift INTEGER, prefix INTEGER, count INTEGER NOT NULL,
                               PRIMARY KEY (board, shift, prefix)) WITHOUT ROWID;
    CREATE TRIGGER count_first_score AFTER INSERT ON scores BEGIN
        INSERT INTO score_counts SELECT new.board, shift, new.score >> shift, 1 FROM byte_shifts WHERE true
            ON CONFLICT DO UPDATE SET count = count + 1;
    END;
    CREATE TRIGGER count_better_score AFTER UPDATE ON scores BEGIN
        INSERT INTO score_counts SELECT old.board, shift, old.score >> shift, -1 FROM byte_shifts
            UNION ALL SELECT new.board, shift, new.score >> shift, 1 FROM byte_shifts WHERE true
            ON CONFLICT DO UPDATE SET count = count + excluded.count;
    END;

    CREATE TABLE sample_rivals (id INTEGER PRIMARY KEY, name_en TEXT NOT NULL, comment_en TEXT NOT NULL))";

ScoreBoard::ScoreBoard(Context& context, BoardKey boardKey, Missing missing)
    : context(context), key(std::move(boardKey)) {
    Json found = context.db.Value("SELECT id FROM boards WHERE type = ? AND year = ? AND type_id = ?", key.type,
                                  key.year, key.typeId);
    // Leaves `id` at `noBoard`. No row has that board id, so the score queries find nothing and
    // need no special case for a missing board.
    if (found.IsNull() && missing == Missing::ReadAsEmpty) return;
    isNew = found.IsNull();
    if (isNew) {
        // The values follow the table's columns, type_id before year, unlike the lookup above.
        // NULL lets SQLite choose the id.
        found =
            context.db.Value("INSERT INTO boards VALUES (NULL, ?, ?, ?) RETURNING id", key.type, key.typeId, key.year);
    }
    id = found.AsInt64();
}

void ScoreBoard::Submit(int userId, std::int64_t score, std::int64_t unixSeconds) {
    if (!Exists()) throw std::logic_error("A score for a board that was only read");
    // An equal or lower score fails the WHERE, so the earlier date stays and no trigger fires.
    // After 500 at time 1000, another 500 at 2000 changes nothing, while 501 replaces score and
    // date and moves the counts.
    context.db.Run(R"(INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE
                      SET score = excluded.score, seniority = excluded.seniority WHERE excluded.score > score)",
                   id, userId, score, -unixSeconds);
}

std::int64_t ScoreBoard::Sum() const {
    std::int64_t sum = 0;
    // Added up here because SQLite's `sum()` fails on integer overflow, whereas `AddScores` stays
    // at the largest number.
    for (const Json& row : context.db.Rows("SELECT score FROM scores WHERE board = ?", id)) {
        sum = AddScores(sum, row["score"].AsInt64());
    }
    return sum;
}

Json ScoreBoard::Top(std::string_view language) const {
    // This is `scores_in_order` read backwards. Seniority is negated time, so -1000 comes before
    // -2000 and the earlier score leads; user_id settles what is still equal.
    return Entries(context.db.Rows(R"(SELECT score, seniority, user_id FROM scores WHERE board = ?
                                      ORDER BY score DESC, seniority DESC, user_id DESC LIMIT ?)",
                                   id, topPageSize),
                   language);
}

Json ScoreBoard::Around(int userId, std::string_view language) const {
    const Json own = PlaceOf(userId);
    if (own.IsNull()) return Top(language);
    const std::int64_t score = own["score"].AsInt64();
    const std::int64_t seniority = own["seniority"].AsInt64();
    // Ascending order makes LIMIT keep the nearest places above, not the top of the board; the
    // reverse then puts the highest first. Comparing all three columns places players of equal
    // score on the right side.
    std::vector<Json> places = context.db.Rows(R"(
        SELECT score, seniority, user_id FROM scores WHERE board = ? AND (score, seniority, user_id) > (?, ?, ?)
        ORDER BY score, seniority, user_id LIMIT ?)",
                                               id, score, seniority, userId, neighbours);
    std::ranges::reverse(places);
    // `<=` takes in the player's own row, hence the extra one in the limit. The player in 50th
    // place gets places 40 to 49 from above and 50 to 60 from here.
    std::vector<Json> below = context.db.Rows(R"(
        SELECT score, seniority, user_id FROM scores WHERE board = ? AND (score, seniority, user_id) <= (?, ?, ?)
        ORDER BY score DESC, seniority DESC, user_id DESC LIMIT ?)",
                                              id, score, seniority, userId, neighbours + 1);
    std::ranges::move(below, std::back_inserter(places));
    return Entries(places, language);
}

Json ScoreBoard::EntryOf(int userId) const {
    const Json own = PlaceOf(userId);
    if (own.IsNull()) return Json::Object({{"user_data", ProfileOf(userId, {})}});
    return Entry(own, RankOf(own["score"].AsInt64()), ProfileOf(userId, {}));
}

Json ScoreBoard::PlaceOf(int userId) const {
    return context.db.First("SELECT score, seniority, user_id FROM scores WHERE board = ? AND user_id = ?", id, userId);
}

std::int64_t ScoreBoard::RankOf(std::int64_t score) const {
    // Each shift counts the scores that agree in the higher bytes but have a greater byte here.
    // For 300, shift 0 counts 301 to 511, shift 8 counts 512 to 65535, and so on; for scores from
    // 0 up, the ranges neither overlap nor leave gaps. CROSS JOIN makes SQLite take the shifts
    // first, so that each is a range search in the primary key.
    const Json higher = context.db.Value(R"(
        SELECT sum(count) FROM byte_shifts AS b CROSS JOIN score_counts AS c
        WHERE board = ?1 AND c.shift = b.shift AND prefix > (?2 >> b.shift) AND prefix <= ((?2 >> b.shift) | 255))",
                                         id, score);
    // Strictly higher scores are counted, so tied players share a rank. For the leader no row
    // matches and the sum is null, which has to read as 0 to give rank 1.
    return higher.AsInt64() + 1;
}

Json ScoreBoard::ProfileOf(int userId, std::string_view language) const {
    std::map<int, Json> found = ProfilesOf({userId}, language);
    return found.empty() ? NoProfile(userId) : std::move(found.begin()->second);
}

std::map<int, Json> ScoreBoard::ProfilesOf(const std::vector<int>& userIds, std::string_view language) const {
    // One number too large for the game would cost every player the whole page. A page asks once, not once a row.
    static constexpr Sql sql = R"(
        SELECT id AS user_id, 0 AS account_type, max_stage, min(play_sec, 2147483647) AS play_sec, equip_json,
               max(0, min(CAST(title AS INTEGER), 2147483647)) AS title,
               coalesce(iif(?2 = 'en', name_en, NULL), name) AS name,
               coalesce(iif(?2 = 'en', comment_en, NULL), comment) AS comment
        FROM users LEFT JOIN sample_rivals USING (id) WHERE id IN (SELECT value FROM json_each(?1)))";
    // Passing the ids as one JSON array lets the same statement serve a page of any size.
    Json ids = Json::Array();
    for (const int id : userIds) ids.Add(id);
    std::map<int, Json> profiles;
    for (const Json& row : context.db.Rows(sql, ids.Dump(), language)) profiles.emplace(row["user_id"].AsInt(), row);
    return profiles;
}

Json ScoreBoard::Entry(const Json& place, std::int64_t rank, Json profile) const {
    // Undoes the negation of the stored time, then moves it from UTC to the clock's offset.
    const DateTime modified = DateTime::FromUnixSeconds(-place["seniority"].AsInt64()) + context.clock.UtcOffset();
    Json entry;
    entry.Set("rank_data", Json::Object({{"ranking_type", key.type},
                                         {"type_id", key.typeId},
                                         {"year", key.year},
                                         {"score", place["score"]},
                                         {"rank", rank},
                                         {"modified", modified.Format()}}));
    entry.Set("user_data", std::move(profile));
    return entry;
}

Json ScoreBoard::Entries(const std::vector<Json>& places, std::string_view language) const {
    std::vector<int> userIds;
    userIds.reserve(places.size());
    for (const Json& place : places) userIds.push_back(place["user_id"].AsInt());
    std::map<int, Json> profiles = ProfilesOf(userIds, language);
    Json entries = Json::Array();
    std::int64_t rank = 0;
    std::size_t tieStart = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // On a board of 900, 800, 800, 800, 700, 600, a page from the second 800 on asks `RankOf`
        // for 800 and gets 2, then for 700 and gets 5, where counting would give 4. For 600 it
        // adds the one place since 700 and gets 6. A page thus needs at most two rank queries.
        if (i == 0 || places[i]["score"] != places[tieStart]["score"]) {
            // The page may begin in the middle of a tie, so only from its second score on can ranks be counted off.
            rank =
                tieStart == 0 ? RankOf(places[i]["score"].AsInt64()) : rank + static_cast<std::int64_t>(i - tieStart);
            tieStart = i;
        }
        const auto profile = profiles.find(userIds[i]);
        entries.Add(Entry(places[i], rank, profile == profiles.end() ? NoProfile(userIds[i]) : profile->second));
    }
    return entries;
}

// Adds only as much of `b` as still fits: with `a` 5 below the limit and `b` 10, the result is the
// limit. `a` must not be negative, or the subtraction could itself overflow.
std::int64_t AddScores(std::int64_t a, std::int64_t b) {
    return a + std::min(b, std::numeric_limits<std::int64_t>::max() - a);
}

} // namespace server
