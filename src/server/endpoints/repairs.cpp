// Corrections to a player's save, queued by the operator.

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "engine/core/number_text.h"
#include "server/family.h"

namespace server {
namespace {

constexpr Sql schema = R"(
    CREATE TABLE repairs (
        id INTEGER PRIMARY KEY,
        user_id INTEGER NOT NULL,
        save_key TEXT NOT NULL,
        var_type TEXT NOT NULL,
        refresh_type TEXT NOT NULL,
        value TEXT NOT NULL))";

/// The game applies whatever it is sent and never says that it did, so each row is sent once.
Response TakeRepairs(Context& context, const Request& request) {
    const int user = request.fields.UserId();
    // Must come before the delete, which leaves nothing to send. Ordering by id sends rows as they
    // were queued, so of two values for one key the later comes last.
    const Json rows = context.db.List(
        "SELECT save_key, var_type, refresh_type, value FROM repairs WHERE user_id = ? ORDER BY id", user);
    context.db.Run("DELETE FROM repairs WHERE user_id = ?", user);
    return Response::Of(rows);
}

// Shared by both commands: `type` fills var_type, and `action`, "set" or "delete", fills
// refresh_type. The save itself is not touched here; the row waits until `TakeRepairs` hands it
// out for that user id.
std::string Queue(Context& context, const Fields& fields, std::string_view type, std::string_view action) {
    context.db.Run("INSERT INTO repairs (user_id, save_key, var_type, refresh_type, value) VALUES (?, ?, ?, ?, ?)",
                   fields.UserId("user"), fields.RequiredText("key"), type, action, fields.Text("value"));
    return "Queued. It is applied when the player next runs the data repair.";
}

// Each test only asks whether the parser accepts the text. "string" has no branch and falls
// through to true, as would a type added to `QueueSet` without a test here.
bool IsOfType(std::string_view value, std::string_view type) {
    if (type == "int") return ParseInt(value).has_value();
    if (type == "float") return ParseFloat(value).has_value();
    if (type == "bool") return ParseBool(value).has_value();
    if (type == "datetime") return DateTime::Parse(value).has_value();
    if (type == "bigint") return BigInt::Parse(value).has_value();
    return true;
}

std::string QueueSet(Context& context, const Fields& fields) {
    const std::string type = fields.OneOf("type", {"string", "int", "float", "bool", "datetime", "bigint"});
    // Checked before queueing, because a row goes out once and the game reports nothing back. With
    // type "int", the value "abc" is refused and no row is written. The parsed result is dropped,
    // as the table keeps text.
    if (!IsOfType(fields.Bytes("value"), type)) throw Refusal("value does not read as " + type);
    return Queue(context, fields, type, "set");
}

// A deletion has no type, but var_type is NOT NULL, so an empty text is stored.
std::string QueueDelete(Context& context, const Fields& fields) {
    return Queue(context, fields, "", "delete");
}

} // namespace

Family RepairFamily() {
    const Command::Argument user{"user", "The user id"};
    const Command::Argument key{"key", "The save key"};
    return {
        .name = "repairs",
        .schema = {schema},
        .routes = {{Method::Get, "/saveRefresh_index", TakeRepairs}},
        .commands =
            {
                {"repair",
                 "Queue a new value for a key of a player's save",
                 {user,
                  key,
                  {"type", "string, int, float, bool, datetime or bigint"},
                  {"value", "The new value; a datetime as \"2030-01-31 12:00:00\""}},
                 QueueSet},
                {"repair-delete", "Queue the deletion of a key of a player's save", {user, key}, QueueDelete},
            },
    };
}

} // namespace server
