// How many pulls each player has made of each gacha.

#include "server/family.h"

namespace server {
namespace {

// Adds each reported draw to a running count, which the primary key holds to one row per player
// and gacha.
constexpr Sql schema =
    "CREATE TABLE gacha_pulls (user_id INTEGER NOT NULL, gacha_id INTEGER NOT NULL, "
    "count INTEGER NOT NULL, PRIMARY KEY (user_id, gacha_id))";
constexpr int maxPullsOfADraw = 1000;

Response AddCount(Context& context, const Request& request) {
    const Fields& fields = request.fields;
    // A first report inserts the row; a later one meets the primary key and adds to it, so 10 and
    // then 1 leave 11.
    context.db.Run("INSERT INTO gacha_pulls VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count",
                   fields.UserId(), fields.Int("gachaid"), fields.Int("addcount", 0, maxPullsOfADraw));
    return Response::Done();
}

} // namespace

Family GachaLogFamily() {
    return {.name = "gacha_log", .schema = {schema}, .routes = {{Method::Get, "/gachaLog_addCount", AddCount}}};
}

} // namespace server
