// User ids, public profiles and play summaries.

#include "server/endpoints/users.h"

#include "engine/core/clock.h"

namespace server {
namespace {

// Ids below the first are left for sample players.
constexpr Sql schema = R"(
    CREATE TABLE last_user_id (id INTEGER NOT NULL);
    INSERT INTO last_user_id VALUES (100000);
    CREATE TABLE users (
        id INTEGER PRIMARY KEY,
        created INTEGER NOT NULL,
        language TEXT NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        comment TEXT NOT NULL DEFAULT '',
        max_stage INTEGER NOT NULL DEFAULT 0,
        play_sec INTEGER NOT NULL DEFAULT 0,
        equip_json TEXT NOT NULL DEFAULT '',
        title TEXT NOT NULL DEFAULT '');
    CREATE TABLE play_summaries (
        user_id INTEGER PRIMARY KEY,
        modified INTEGER NOT NULL,
        max_stage INTEGER NOT NULL,
        servant TEXT NOT NULL,
        artifact TEXT NOT NULL,
        servant_deck TEXT NOT NULL,
        artifact_deck TEXT NOT NULL))";

// Lengths are counted in characters, not bytes, because Fields::Text measures them that way. A
// longer value is refused, not cut.
constexpr int maxNameLength = 100;
constexpr int maxCommentLength = 1000;
constexpr int maxListLength = 65'536;

/// False when the user was already known.
bool AddUser(Context& context, int id, const std::string& language) {
    // Only three columns are given, so a new row starts with the table's defaults: empty texts and
    // zeros. SaveProfile fills them in later.
    return context.db.Run("INSERT OR IGNORE INTO users (id, created, language) VALUES (?, ?, ?)", id,
                          context.clock.UtcNow().UnixSeconds(), language) > 0;
}

// The counter is raised before it is read, so from its starting value of 100000 the first id given
// out is 100001. The loop ends once AddUser has really inserted a row, which means the id is
// reserved before the player hears of it.
Response GenerateId(Context& context, const Request& request) {
    // A profile may have arrived under an id that another database gave out; such ids are passed over.
    int id = 0;
    do {
        id = context.db.Value("UPDATE last_user_id SET id = id + 1 RETURNING id").AsInt();
        if (id > Fields::maxUserId) throw std::runtime_error("There are no user ids left");
    } while (!AddUser(context, id, request.fields.Language()));
    return Response::Of(Json::Object({{"user_id", id}}));
}

// The id that SaveProfile returns is not needed here.
Response SendProfile(Context& context, const Request& request) {
    SaveProfile(context, request.fields);
    return Response::Done();
}

// Keeps one summary per player, since user_id is the primary key and a new row replaces the old.
// The values follow the column order of the table, as the statement names no columns: a schema
// step that adds a column must change this line too. The player needs no row in users.
Response UpdateSummary(Context& context, const Request& request) {
    const Fields& form = request.fields;
    context.db.Run("INSERT OR REPLACE INTO play_summaries VALUES (?, ?, ?, ?, ?, ?, ?)", form.UserId("user_id"),
                   context.clock.UtcNow().UnixSeconds(), form.Int("max_stage"), form.Text("servant", maxListLength),
                   form.Text("artifact", maxListLength), form.Text("servant_deck"), form.Text("artifact_deck"));
    return Response::Done();
}

// A profile and a summary arrive by separate requests, so either may exist alone. The missing one
// is shown as null, and only when both are missing is the command refused.
std::string ShowUser(Context& context, const Fields& fields) {
    const int id = fields.UserId("user");
    const Json profile = context.db.First("SELECT * FROM users WHERE id = ?", id);
    const Json summary = context.db.First("SELECT * FROM play_summaries WHERE user_id = ?", id);
    if (profile.IsNull() && summary.IsNull()) throw Refusal("There is no such user");
    return Json::Object({{"profile", profile}, {"summary", summary}}).Dump();
}

} // namespace

int SaveProfile(Context& context, const Fields& form) {
    const int id = form.UserId();
    // The UPDATE below changes nothing without a row, so one is made first. For a known player
    // this is a no-op and the time in created stays.
    AddUser(context, id, form.Language());
    // Each of these columns is overwritten: a text that the form leaves out is stored as empty,
    // not kept. Only playsec may be negative.
    context.db.Run(R"(UPDATE users SET language = ?, name = ?, comment = ?, max_stage = ?, play_sec = ?, equip_json = ?,
                      title = ? WHERE id = ?)",
                   form.Language(), form.Text("name", maxNameLength), form.Text("comment", maxCommentLength),
                   form.Int("maxstage"), form.Int64("playsec", std::numeric_limits<int>::min()),
                   form.Text("equipjson", maxListLength), form.Text("title", maxNameLength), id);
    return id;
}

std::string LanguageOf(Context& context, const Fields& request) {
    const int userId = request.UserId();
    const Json kept = context.db.Value("SELECT language FROM users WHERE id = ?", userId);
    // For a known player the kept language wins over `lang`: with "en" kept, a request with only
    // lang=ja still gets "en".
    if (!request.Has("user_language")) return kept.IsNull() ? request.Language() : kept.AsString();
    const std::string told = request.Language();
    // Only a known player's is kept: a stranger's requests each say it again, and the profile makes the row.
    if (!kept.IsNull() && kept.AsString() != told) {
        context.db.Run("UPDATE users SET language = ? WHERE id = ?", told, userId);
    }
    return told;
}

// The argument's name, "user", is the field that ShowUser reads, so the two must change together.
Family UserFamily() {
    return {
        .name = "users",
        .schema = {schema},
        .routes =
            {
                {Method::Get, "/user_generateId", GenerateId},
                {Method::Post, "/user_sendProfile", SendProfile},
                {Method::Post, "/kpi_update", UpdateSummary},
            },
        .commands = {{"user", "Show a player's profile and latest play summary", {{"user", "The user id"}}, ShowUser}},
    };
}

} // namespace server
