// Players who are barred from a feature.

#include "server/endpoints/bans.h"

#include <fmt/format.h>

namespace server {
namespace {

// Keeps a row for each player and feature that the operator bars, which both informs the game and
// stops requests. The commands write the rows, `GetBans` lists those of one player, and an
// endpoint such as `/bbs_post` calls `RefuseIfBanned` before it writes anything. Features are
// compared as exact text, so a caller must pass the same spelling that `Ban` accepts. UNIQUE turns
// a repeated ban into a no-op.
constexpr Sql schema =
    "CREATE TABLE bans (user_id INTEGER NOT NULL, ban_type TEXT NOT NULL, UNIQUE (user_id, ban_type))";

Response GetBans(Context& context, const Request& request) {
    return Response::Of(context.db.List("SELECT user_id, ban_type FROM bans WHERE user_id = ? ORDER BY rowid",
                                        request.fields.UserId()));
}

std::string Ban(Context& context, const Fields& fields) {
    const int user = fields.UserId("user");
    const std::string feature = fields.OneOf("feature", {"bbs", "question", "story_maker"});
    context.db.Run("INSERT OR IGNORE INTO bans VALUES (?, ?)", user, feature);
    return fmt::format("User {} is banned from {}.", user, feature);
}

std::string Unban(Context& context, const Fields& fields) {
    // An empty feature lifts all the player's bans, since '' IN ('', ban_type) holds for any row;
    // "bbs" matches only the row whose ban_type is "bbs".
    const int lifted = context.db.Run("DELETE FROM bans WHERE user_id = ?1 AND ?2 IN ('', ban_type)",
                                      fields.UserId("user"), fields.Text("feature"));
    if (lifted == 0) throw Refusal("There is no such ban");
    return fmt::format("Bans lifted: {}.", lifted);
}

} // namespace

void RefuseIfBanned(Context& context, int userId, std::string_view feature) {
    constexpr int forbidden = 403;
    // Null here means that no row matched.
    if (!context.db.Value("SELECT 1 FROM bans WHERE user_id = ? AND ban_type = ?", userId, feature).IsNull()) {
        throw Refusal("This player is banned", forbidden);
    }
}

Family BanFamily() {
    return {
        .name = "bans",
        .schema = {schema},
        .routes = {{Method::Get, "/ban_get", GetBans}},
        .commands =
            {
                {"ban",
                 "Ban a player from a feature",
                 {{"user", "The user id"}, {"feature", "bbs, question or story_maker"}},
                 Ban},
                {"unban",
                 "Lift a player's bans",
                 {{"user", "The user id"}, {"--feature", "Lift only this one"}},
                 Unban},
            },
    };
}

} // namespace server
