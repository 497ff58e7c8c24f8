// The team tournament: when its rounds are, and what each block has scored in them. The players' own scores are on the
// leaderboards of rankings.cpp.

#include "server/endpoints/tournaments.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "server/endpoints/rankings.h"

namespace server {
namespace {

/// A block has a row from the time that its round is first looked at, and a result once that is over.
constexpr Sql schema = R"(
    CREATE TABLE tournament_blocks (type_id INTEGER, year INTEGER, result INTEGER, PRIMARY KEY (type_id, year))
    WITHOUT ROWID)";

constexpr int roundCount = 3;
constexpr int blockCount = 1 << roundCount;
constexpr int boardsPerRound = 10;

constexpr std::int64_t hour = 3600;
/// The draw is on show this long before the first round, unless the tournament is too short for that.
constexpr std::int64_t leadIn = 6 * hour;
/// A battle that began in a round's last seconds may still report.
constexpr std::int64_t grace = hour / 6;

/// In Unix seconds, both ends included.
struct Window {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

/// One year's edition of a tournament. Rounds and blocks count from 1.
class Tournament final {
public:
    /// The one that this board belongs to.
    Tournament(Context& context, const BoardKey& key)
        : context(context),
          id(key.typeId / boardsPerTournament),
          year(key.year),
          now(context.clock.UtcNow().UnixSeconds()) {
        for (const Json& row : ReadMasterTable(context, "TournamentMaster")) {
            if (ParseInt(row["id"].AsString()) == id) Schedule(row);
        }
    }

    /// None for a tournament that the tables do not date.
    const std::vector<Window>& Rounds() const { return rounds; }

    /// The blocks that play in a round, in the order of the bracket; none before it has begun.
    std::vector<int> Open(int round) {
        if (round < 1 || round > std::ssize(rounds) || now < WindowOf(round).start) return {};
        std::vector<int> blocks(blockCount);
        std::iota(blocks.begin(), blocks.end(), 1);
        if (round > 1) blocks = Winners(round - 1);
        for (const int block : blocks) {
            const BoardKey key = KeyOf(round, block);
            if (!RowOf(key).IsNull()) continue;
            context.db.Run("INSERT INTO tournament_blocks VALUES (?, ?, NULL)", key.typeId, year);
            ScoreBoard board(context, key);
            EnterRivals(context, board, key);
        }
        return blocks;
    }

    /// Of a block that `Open` gave. The first answer after the round's end stands, so that everyone sees one winner.
    std::int64_t Score(int round, int block) {
        const BoardKey key = KeyOf(round, block);
        if (const Json result = RowOf(key)["result"]; !result.IsNull()) return result.AsInt64();
        const std::int64_t sum = ScoreBoard(context, key).Sum();
        if (now > WindowOf(round).end) {
            context.db.Run("UPDATE tournament_blocks SET result = ? WHERE type_id = ? AND year = ?", sum, key.typeId,
                           year);
        }
        return sum;
    }

    bool Accepts(int round, int block) {
        const std::vector<int> blocks = Open(round);
        return std::ranges::find(blocks, block) != blocks.end() && now <= WindowOf(round).end + grace;
    }

private:
    /// The rounds follow one another without a break, change on the hour, and end with the tournament.
    void Schedule(const Json& row) {
        const auto read = [&](const char* column) {
            return DateTime::Parse(fmt::format("{}/{}", year, row[column].AsString()), "yyyy/M/d H:mm");
        };
        const std::optional<DateTime> from = read("date_from");
        const std::optional<DateTime> to = read("date_to");
        if (!from || !to || *to <= *from) return;
        const std::int64_t opening = (*from - japanOffset).UnixSeconds();
        const std::int64_t closing = (*to - japanOffset).UnixSeconds();

        std::int64_t start = opening + std::min(leadIn, (closing - opening) / (roundCount + 1));
        std::int64_t length = (closing - start) / roundCount;
        if (length > hour) length -= length % hour;
        rounds.clear();
        for (int round = 1; round <= roundCount; ++round, start += length) {
            rounds.push_back({start, (round == roundCount ? closing : start + length) - 1});
        }
    }

    /// A tie goes to the first of the two.
    std::vector<int> Winners(int round) {
        const std::vector<int> blocks = Open(round);
        std::vector<int> winners;
        for (std::size_t i = 0; i + 1 < blocks.size(); i += 2) {
            winners.push_back(Score(round, blocks[i + 1]) > Score(round, blocks[i]) ? blocks[i + 1] : blocks[i]);
        }
        return winners;
    }

    const Window& WindowOf(int round) const { return rounds[static_cast<std::size_t>(round - 1)]; }

    BoardKey KeyOf(int round, int block) const {
        return {"TOURNAMENT", id * boardsPerTournament + round * boardsPerRound + block, year};
    }

    Json RowOf(const BoardKey& key) const {
        return context.db.First("SELECT type_id, result FROM tournament_blocks WHERE type_id = ? AND year = ?",
                                key.typeId, year);
    }

    Context& context;
    int id;
    int year;
    std::int64_t now;
    std::vector<Window> rounds;
};

/// 0 for the whole tournament's board.
int RoundOf(const BoardKey& key) {
    return key.typeId % boardsPerTournament / boardsPerRound;
}

Response GetSchedule(Context& context, const Request& request) {
    const Tournament tournament(context, ReadEdition(context, request.fields, "TOURNAMENT"));
    Json answer = Json::Array();
    for (const Window& round : tournament.Rounds()) {
        Json pair = Json::Array();
        pair.Add(round.start);
        pair.Add(round.end);
        answer.Add(pair);
    }
    return Response::Of(answer);
}

Response GetTeamScores(Context& context, const Request& request) {
    const BoardKey key = ReadEdition(context, request.fields, "TOURNAMENT");
    // The first look at a round enters the rivals in its blocks.
    CheckAskable(context, {key.type, key.typeId - key.typeId % boardsPerTournament, key.year});
    Tournament tournament(context, key);
    Json answer = Json::Array();
    for (const int block : tournament.Open(RoundOf(key))) {
        answer.Add(
            Json::Object({{"team_id", block}, {"score", std::to_string(tournament.Score(RoundOf(key), block))}}));
    }
    return Response::Of(answer);
}

} // namespace

bool NamesTournamentBoard(int typeId) {
    const int round = RoundOf({"TOURNAMENT", typeId});
    const int block = typeId % boardsPerRound;
    return typeId % boardsPerTournament == 0 ||
           (round >= 1 && round <= roundCount && block >= 1 && block <= blockCount);
}

void AdvanceTournament(Context& context, const BoardKey& key) {
    Tournament tournament(context, key);
    int round = RoundOf(key) == 0 ? roundCount : RoundOf(key);
    while (round > 0 && tournament.Open(round).empty()) --round;
}

void CheckTournamentEntry(Context& context, const BoardKey& key) {
    Tournament tournament(context, key);
    if (!tournament.Rounds().empty() && !tournament.Accepts(RoundOf(key), key.typeId % boardsPerRound)) {
        throw Refusal("That block is not playing now");
    }
}

Family TournamentFamily() {
    return {
        .name = "tournaments",
        .schema = {schema},
        .routes =
            {
                {Method::Get, "/ranking_getTournament", GetSchedule},
                {Method::Get, "/ranking_getTeamRankList", GetTeamScores},
            },
    };
}

} // namespace server
