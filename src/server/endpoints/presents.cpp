// Presents. The game never reports a claim but remembers it by the present's id, so ids are never reused.

#include "server/endpoints/presents.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "server/endpoints/users.h"

namespace server {
namespace {

// A user_id of 0 is everyone. A present is listed from `starts` to `ends`, and from so many seconds after its player's
// account was made to so many.
constexpr Sql schema = R"(
    CREATE TABLE presents (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL,
        text TEXT NOT NULL,
        text_en TEXT NOT NULL,
        type TEXT NOT NULL,
        arg INTEGER NOT NULL,
        count INTEGER NOT NULL,
        starts INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        from_age INTEGER NOT NULL,
        to_age INTEGER NOT NULL))";

// In seconds this lies past the end of the year 9999, at about 253 billion, so no real date
// reaches it. It is still small enough that adding an account's creation time stays far inside 64
// bits.
constexpr std::int64_t never = 1'000'000'000'000;
// The 64-bit type carries over to the day counts multiplied by it: maxDays comes to 3,153,600,000
// seconds, more than a 32-bit int holds.
constexpr std::int64_t secondsPerDay = std::int64_t{24} * 60 * 60;
constexpr int maxDays = 36'500;
constexpr int maxTextLength = 60;
/// The game grants these one copy at a time.
constexpr int maxCopies = 100;

std::string LimitText(const Context& context, std::int64_t limit, bool isEnglish) {
    // The limit is the smaller of ends and created + to_age, so it gets this high when neither
    // --until nor --before-days was given.
    if (limit >= never) return isEnglish ? "never" : "なし";
    // Times are stored in UTC. The offset turns them back into the server's zone, the one in which
    // ReadDay took the operator's date.
    return (DateTime::FromUnixSeconds(limit) + context.clock.UtcOffset()).Format("yyyy/MM/dd HH:mm");
}

// A claimed present stays in this answer until its limit passes, since the table holds no sign of
// a claim.
Response GetPresents(Context& context, const Request& request) {
    const int userId = request.fields.UserId();
    const bool isEnglish = LanguageOf(context, request.fields) == "en";
    Json list = Json::Array();
    // The join keeps presents for user 0 or for this player, and an id without a users row gets an
    // empty list. A present opens at the later of its two starts and closes at the earlier of its
    // two ends: with starts 0 and from_age 86,400, an account made at 1,000 sees it from 87,400.
    // SQLite lets WHERE use the alias limit_date.
    for (Json& row : context.db.Rows(R"(
            SELECT p.id, iif(?1, text_en, text) AS text, type AS present_type, arg AS present_type_arg,
                   count AS present_count, min(ends, created + to_age) AS limit_date
            FROM presents p JOIN users u ON u.id = ?2 AND p.user_id IN (0, u.id)
            WHERE ?3 >= max(starts, created + from_age) AND ?3 < limit_date ORDER BY p.id)",
                                     isEnglish, userId, context.clock.UtcNow().UnixSeconds())) {
        row.Set("limit_date", LimitText(context, row["limit_date"].AsInt64(), isEnglish));
        list.Add(std::move(row));
    }
    return Response::Of(list);
}

/// The midnight that begins that day in the server's zone.
std::int64_t ReadDay(const Context& context, const Fields& fields, std::string_view name) {
    const std::optional<DateTime> day = DateTime::Parse(fields.Text(name), "yyyy-MM-dd");
    if (!day) throw Refusal(fmt::format("--{} must be a date such as 2030-06-15", name));
    // The parsed date carries no zone, so the offset is taken off to reach UTC: at nine hours
    // ahead, 2030-06-15 begins at 15:00 UTC on the 14th.
    return (*day - context.clock.UtcOffset()).UnixSeconds();
}

// Each check, down to the length of text-en, is made before the INSERT runs, so a refusal leaves
// no row behind.
std::string SendPresent(Context& context, const Fields& fields) {
    // Leaving out --user is the one way to 0, which means everyone; the range for a given id
    // starts at 1.
    const int userId = fields.Has("user") ? fields.Int("user", 1, Fields::maxUserId) : 0;
    // GetPresents joins users, so a present for an unknown id would lie in the table and be listed
    // to nobody.
    if (userId != 0 && context.db.First("SELECT id FROM users WHERE id = ?", userId).IsNull()) {
        throw Refusal("There is no such user");
    }
    const auto [type, arg, count] = ReadPresentContents(fields);
    const std::string text = fields.RequiredText("text", maxTextLength);

    const std::int64_t starts = fields.Has("from") ? ReadDay(context, fields, "from") : 0;
    // The last day counts as part of the span. One second is taken off so that --until 2030-06-15
    // reads 2030/06/15 23:59 in the game and not 00:00 of the 16th.
    const std::int64_t ends = fields.Has("until") ? ReadDay(context, fields, "until") + secondsPerDay - 1 : never;
    // Taking the later of the two catches both an end before the start and an end that has already
    // passed.
    if (ends <= std::max(starts, context.clock.UtcNow().UnixSeconds())) throw Refusal("Nobody could claim it by then");
    // Without --after-days even a clock that was set back finds it.
    const std::int64_t fromAge =
        fields.Has("after-days") ? fields.Int("after-days", 0, maxDays) * secondsPerDay : -never;
    // With 7, an account stops seeing the present 604,800 seconds after it was made.
    const std::int64_t toAge =
        fields.Has("before-days") ? fields.Int("before-days", 1, maxDays) * secondsPerDay : never;
    // Equal values leave no moment in between, so they are refused too. Without --after-days the
    // lower bound is -never, which any --before-days exceeds.
    if (toAge <= fromAge) throw Refusal("--before-days must be more than --after-days");

    // Without --text-en both columns get the same text, so GetPresents can pick a column by
    // language and needs no fallback.
    const Json id = context.db.Value("INSERT INTO presents VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
                                     userId, text, fields.Has("text-en") ? fields.Text("text-en", maxTextLength) : text,
                                     type, arg, count, starts, ends, fromAge, toAge);
    return fmt::format("Sent present {}.", id.AsInt());
}

std::string RemovePresent(Context& context, const Fields& fields) {
    if (context.db.Run("DELETE FROM presents WHERE id = ?", fields.Int("id")) == 0) {
        throw Refusal("There is no such present");
    }
    return "Removed.";
}

std::string ListPresents(Context& context, const Fields&) {
    std::string lines = "Presents:";
    for (const Json& row : context.db.Rows("SELECT id, user_id, type, arg, count, text_en FROM presents")) {
        lines += "\n" + row.Dump();
    }
    return lines;
}

} // namespace

PresentContents ReadPresentContents(const Fields& fields) {
    const std::string type =
        fields.OneOf("type", {"crystal", "relic", "god_ball", "god_juice", "vip", "servant", "artifact", "material",
                              "item", "stamp", "title", "iapitem", "iapitemseason", "iapsppack"});
    // These kinds come in one form, so --id is not read for them and arg stays 0. The prefix
    // covers god_ball and god_juice.
    const bool isCurrency = type == "crystal" || type == "relic" || type.starts_with("god_") || type == "vip";
    // A season pack is picked by its month, 1 to 12. The other kinds take a table id, for which
    // maxUserId serves as the upper bound.
    const int arg = isCurrency ? 0 : fields.Int("id", 1, type == "iapitemseason" ? 12 : Fields::maxUserId);
    // Of all the kinds, servants and artifacts alone are held to maxCopies.
    const int count =
        type == "servant" || type == "artifact" ? fields.Int("count", 1, maxCopies) : fields.Int("count", 1);
    return {type, arg, count};
}

// The caller must pass a real user's id: nothing here looks it up, and 0 would address everyone.
void GivePresent(Context& context, int userId, const PresentContents& contents, const std::string& text) {
    // The one text fills both language columns. A start of 0, an age from -never to never and an
    // end at never leave the present open on every side, and LimitText then shows it as having no
    // limit.
    context.db.Run("INSERT INTO presents VALUES (NULL, ?1, ?2, ?2, ?3, ?4, ?5, 0, ?6, -?6, ?6)", userId, text,
                   contents.type, contents.arg, contents.count, never);
}

// Samples go through SendPresent, so an entry in presents.json takes the same fields and meets the
// same checks as the command.
Family PresentFamily() {
    return {
        .name = "presents",
        .schema = {schema},
        .routes = {{Method::Get, "/present_index", GetPresents}},
        .commands =
            {
                {"present-send",
                 "Put a present into one player's box, or into everyone's",
                 {{"type",
                   "crystal, relic, god_ball, god_juice or vip; or with --id: servant, artifact, material, item, "
                   "stamp, title, iapitem (a pack), iapitemseason (a month's pack) or iapsppack (a special pack)"},
                  {"count", "How many"},
                  {"text", "What it is for"},
                  {"--text-en", "The same for those who play in English"},
                  {"--id", "Which one, by its id in the game's tables"},
                  {"--user", "Only for this user id"},
                  {"--from", "Its first day, as 2030-06-15"},
                  {"--until", "Its last day"},
                  {"--after-days", "Only once a player's account is so many days old"},
                  {"--before-days", "Only until it is so many days old"}},
                 SendPresent},
                {"present-remove", "Withdraw a present", {{"id", "As present-list shows it"}}, RemovePresent},
                {"present-list", "List the presents", {}, ListPresents},
            },
        .addSamples = [](Context& context) { RunForSamples(context, "presents.json", SendPresent); },
    };
}

} // namespace server
