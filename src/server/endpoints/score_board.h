#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/family.h"

namespace server {

/// Names a leaderboard. Events recur under the same ids, so each year's edition has boards of its own.
struct BoardKey {
    std::string type;
    int typeId = 0;
    int year = 0;
};

/// The best score of each player on one board. Equal scores share a rank, and the earlier is listed first.
class ScoreBoard final {
public:
    static const Sql schema;

    enum class Missing { Make, ReadAsEmpty };

    /// Makes the board when it is not there yet, or else reads a missing one as a board without scores, to which
    /// nothing may be submitted.
    ScoreBoard(Context& context, BoardKey key, Missing missing = Missing::Make);

    bool IsNew() const { return isNew; }
    bool Exists() const { return id != noBoard; }

    /// Keeps the score if it beats the player's best.
    void Submit(int userId, std::int64_t score, std::int64_t unixSeconds);
    /// Of all scores; it stops at the largest number.
    std::int64_t Sum() const;

    // These give entries as the game reads them, with sample rivals in that language.

    Json Top(std::string_view language) const;
    /// The top for a player who has no score.
    Json Around(int userId, std::string_view language) const;
    Json EntryOf(int userId) const;

private:
    Json PlaceOf(int userId) const;
    std::int64_t RankOf(std::int64_t score) const;
    Json ProfileOf(int userId, std::string_view language) const;
    /// Of those who have a profile.
    std::map<int, Json> ProfilesOf(const std::vector<int>& userIds, std::string_view language) const;
    Json Entry(const Json& place, std::int64_t rank, Json profile) const;
    Json Entries(const std::vector<Json>& places, std::string_view language) const;

    /// Row ids start at 1.
    static constexpr std::int64_t noBoard = 0;

    Context& context;
    BoardKey key;
    std::int64_t id = noBoard;
    bool isNew = false;
};

/// Adds two scores, stopping at the largest number.
std::int64_t AddScores(std::int64_t a, std::int64_t b);

} // namespace server
