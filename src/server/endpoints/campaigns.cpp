// Cross-promotion campaigns. A mission is cleared, and its reward sent as a present, the first time that its trigger is
// reported for a player: by the game, by the operator on the partner's word, or, for the trigger "join", by joining.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "server/endpoints/presents.h"
#include "server/links.h"

namespace server {
namespace {

// Keeps campaigns, their missions and the triggers reported for each player in three tables tied
// together by the campaign's code. Reports come in through `UpdateTriggers`, `Proxy` and the
// command `ClearMission`, and all end in `RecordTrigger`, where the insert into campaign_triggers
// decides whether a present is due. `GetCampaigns` and `GetRewards` read the same tables to show
// the game what is on offer and what is cleared. A mission has to be added before its trigger is
// reported, because the reward is sent only at the first report.
constexpr Sql campaignTable = R"(
    CREATE TABLE campaigns (
        id INTEGER PRIMARY KEY,
        code TEXT NOT NULL UNIQUE,
        bundle TEXT NOT NULL,
        store_url TEXT NOT NULL,
        starts TEXT NOT NULL,
        ends TEXT NOT NULL,
        closed INTEGER NOT NULL))";
constexpr Sql missionTable = R"(
    CREATE TABLE campaign_missions (
        code TEXT NOT NULL,
        trigger_id TEXT NOT NULL,
        description TEXT NOT NULL,
        type TEXT NOT NULL,
        arg INTEGER NOT NULL,
        count INTEGER NOT NULL,
        UNIQUE (code, trigger_id)))";
// The UNIQUE constraint is what limits a reward to one for each player and trigger. Nothing here
// refers to campaign_missions, so a trigger without a mission can be recorded too.
constexpr Sql triggerTable = R"(
    CREATE TABLE campaign_triggers (
        code TEXT NOT NULL,
        user_id INTEGER NOT NULL,
        trigger_id TEXT NOT NULL,
        UNIQUE (code, user_id, trigger_id)))";

constexpr std::string_view joinTrigger = "join";
// The two patterns are told apart by length alone, 16 characters against 11, both here and in
// `ReadDate`.
constexpr std::string_view datePattern = "yyyy/MM/dd HH:mm";
constexpr std::string_view yearlyPattern = "MM/dd HH:mm";
constexpr Seconds japanOffset = 9h;
constexpr int maxNameLength = 64;
constexpr int maxDescriptionLength = 60;

/// Null when there is none.
Json FindCampaign(Context& context, const std::string& code) {
    return context.db.First("SELECT * FROM campaigns WHERE code = ?", code);
}

// For callers that cannot go on without the campaign; `GetRewards` uses `FindCampaign` instead, as
// it must not refuse.
Json RequireCampaign(Context& context, const std::string& code) {
    Json campaign = FindCampaign(context, code);
    if (campaign.IsNull()) throw Refusal("There is no such campaign", http::notFound);
    return campaign;
}

int RequireUser(Context& context, const Fields& fields, std::string_view name) {
    const int userId = fields.UserId(name);
    if (context.db.First("SELECT id FROM users WHERE id = ?", userId).IsNull()) throw Refusal("There is no such user");
    return userId;
}

/// Dates of one pattern sort as their texts do.
bool IsRunning(const Context& context, const Json& campaign) {
    // Now is written in Japan time and in the pattern of the date it is compared with. At 03:00
    // UTC on 15 June it reads "06/15 12:00" beside a yearly date, so a campaign that starts then
    // is already running.
    const auto nowLike = [now = context.clock.UtcNow() + japanOffset](const std::string& date) {
        return now.Format(date.size() == yearlyPattern.size() ? yearlyPattern : datePattern);
    };
    const std::string& starts = campaign["starts"].AsString();
    const std::string& ends = campaign["ends"].AsString();
    // The start is included and the end is not: with an end of "06/20 12:00", 11:59 is the last
    // minute. The closed flag plays no part here, so callers that care must check it themselves.
    return starts <= nowLike(starts) && nowLike(ends) < ends;
}

bool HasTrigger(Context& context, const std::string& code, int userId, std::string_view trigger) {
    return !context.db
                .First("SELECT 1 FROM campaign_triggers WHERE code = ? AND user_id = ? AND trigger_id = ?", code,
                       userId, trigger)
                .IsNull();
}

void RecordTrigger(Context& context, const std::string& code, int userId, std::string_view trigger) {
    // No row changes when the trigger was recorded before, and returning then keeps the present
    // from being sent twice.
    if (context.db.Run("INSERT OR IGNORE INTO campaign_triggers VALUES (?, ?, ?)", code, userId, trigger) == 0) return;
    const Json mission =
        context.db.First("SELECT * FROM campaign_missions WHERE code = ? AND trigger_id = ?", code, trigger);
    // The trigger stays recorded without a mission. Joining relies on this, as a campaign need not
    // have a mission for "join".
    if (mission.IsNull()) return;
    GivePresent(context, userId, {mission["type"].AsString(), mission["arg"].AsInt(), mission["count"].AsInt()},
                mission["description"].AsString());
}

Response GetCampaigns(Context& context, const Request& request) {
    Json campaigns = Json::Array();
    // Campaigns outside their dates are listed as well, with the dates as the operator typed them.
    for (Json& row : context.db.Rows(R"(
            SELECT id, closed, code AS campaign_code, store_url, '' AS banner_url, starts AS started_at,
                   ends AS finished_at, bundle AS assetbundle_name
            FROM campaigns ORDER BY id)")) {
        // SQLite stores the flag as 0 or 1, and this turns it into a JSON boolean.
        row.Set("closed", row["closed"].AsInt() != 0);
        row.Set("store_url", ResolveLink(request, row["store_url"].AsString()));
        campaigns.Add(std::move(row));
    }
    return Response::Of(Json::Object({{"campaigns", campaigns}}));
}

Response GetRewards(Context& context, const Request& request) {
    const int userId = request.fields.UserId();
    const std::string code = request.fields.RequiredText("campaign_code", maxNameLength);
    // The game takes a refusal for maintenance, and a campaign may have been removed since it was listed.
    if (FindCampaign(context, code).IsNull()) return Response::Of(Json::Object());

    Json missions = Json::Array();
    // Missions appear in the order they were added. Replacing one deletes its row and inserts
    // another, which moves it to the end.
    for (const Json& row : context.db.Rows("SELECT * FROM campaign_missions WHERE code = ? ORDER BY rowid", code)) {
        const Json reward = Json::Object(
            {{"present_type", row["type"]}, {"present_type_arg", row["arg"]}, {"present_count", row["count"]}});
        missions.Add(Json::Object({{"trigger_id", row["trigger_id"]},
                                   {"description", row["description"]},
                                   {"clear", HasTrigger(context, code, userId, row["trigger_id"].AsString())},
                                   {"rewards", Json::Array().Add(reward)}}));
    }
    // Here "succeed" tells whether the player has joined, not whether the request worked.
    const Json result =
        Json::Object({{"succeed", HasTrigger(context, code, userId, joinTrigger)}, {"message", ""}, {"error_code", 0}});
    return Response::Of(Json::Object({{"cropro_result", result}, {"missions", missions}}));
}

Response UpdateTriggers(Context& context, const Request& request) {
    const int userId = RequireUser(context, request.fields, "userid");
    const std::string code = request.fields.RequiredText("campaign_code", maxNameLength);
    // An unknown code is refused as not found, and a known one outside its dates with this
    // message. A closed campaign still passes, so closing it does not stop missions from being
    // cleared.
    if (!IsRunning(context, RequireCampaign(context, code))) throw Refusal("The campaign is not running");
    for (const std::string& trigger : text::SplitNonEmpty(request.fields.RequiredText("trigger_ids"), ",")) {
        // "join" is skipped without an error, because it has to go through `Proxy`, which also
        // checks that the campaign is not closed.
        if (trigger != joinTrigger) RecordTrigger(context, code, userId, trigger);
    }
    return Response::Done();
}

/// The promotion service is this server itself, so nothing is passed on.
Response Proxy(Context& context, const Request& request) {
    const std::string path = request.fields.OneOf("path", {"/shares/get", "/shares/create"});
    const std::string code = request.fields.RequiredText("campaign_code", maxNameLength);
    const Json campaign = RequireCampaign(context, code);
    Fields parameters;
    // The player's id comes inside a JSON text, so it is copied into `Fields` to pass the same
    // checks as an id sent directly.
    parameters.Set("player_id",
                   Json::Parse(request.fields.Text("parameters")).value_or(Json())["player_id"].AsString());
    const int userId = RequireUser(context, parameters, "player_id");

    // Only "/shares/create" can join a player, and only while the campaign is open and running.
    // Otherwise nothing is thrown: the lookup below still answers with the entry of someone who
    // joined earlier.
    if (path == "/shares/create" && campaign["closed"].AsInt() == 0 && IsRunning(context, campaign)) {
        RecordTrigger(context, code, userId, joinTrigger);
    }
    // Both paths answer from the stored trigger, so repeating a create gives the same entry and no
    // second present.
    if (!HasTrigger(context, code, userId, joinTrigger)) return Response::Of(Json::Object({{"succeed", false}}));
    // The pair id is made from the code and the user id, so it needs no storage: code "abc" and
    // user 12 give "abc-12".
    const Json entry =
        Json::Object({{"player_id", std::to_string(userId)}, {"pair_player_id", fmt::format("{}-{}", code, userId)}});
    return Response::Of(Json::Object({{"succeed", true}, {"entry", entry}}));
}

std::string ReadDate(const Fields& fields, std::string_view name) {
    std::string date = fields.Text(name);
    // A yearly date borrows a year just for the check: "06/15 12:00" is parsed as "2001/06/15
    // 12:00", but returned as typed.
    const std::string full = date.size() == yearlyPattern.size() ? "2001/" + date : date;
    // The length check demands leading zeros, which comparing dates as texts depends on.
    // "2030/6/15 12:00" has 15 characters and is refused.
    if (full.size() != datePattern.size() || !DateTime::Parse(full, datePattern)) {
        throw Refusal(fmt::format("{} must be such as \"2030/06/15 12:00\", or \"06/15 12:00\" for every year", name));
    }
    return date;
}

std::string AddCampaign(Context& context, const Fields& fields) {
    const std::string starts = ReadDate(fields, "from");
    const std::string ends = ReadDate(fields, "until");
    // Equal lengths mean the same pattern, without which comparing the texts would be meaningless.
    // A yearly campaign cannot run over New Year: from "12/20 12:00" until "01/05 12:00" is
    // refused, since "01" sorts before "12".
    if (starts.size() != ends.size() || ends <= starts) throw Refusal("until must be later than from, and of its form");
    // The final 0 is the closed flag, so a campaign starts open. A clash of either id or code
    // makes the insert change nothing, which is reported below.
    if (context.db.Run("INSERT OR IGNORE INTO campaigns VALUES (?, ?, ?, ?, ?, ?, 0)", fields.Int("id", 1),
                       fields.RequiredText("code", maxNameLength), fields.RequiredText("bundle", maxNameLength),
                       ReadLink(fields, "store-url"), starts, ends) == 0) {
        throw Refusal("That id or code is taken");
    }
    return "Added.";
}

/// The code of an existing campaign.
std::string ReadCode(Context& context, const Fields& fields) {
    return RequireCampaign(context, fields.Text("code"))["code"].AsString();
}

std::string AddMission(Context& context, const Fields& fields) {
    const PresentContents reward = ReadPresentContents(fields);
    // A mission with the same code and trigger is replaced. Players who have already reported that
    // trigger keep their record, so they do not receive the new reward.
    context.db.Run("INSERT OR REPLACE INTO campaign_missions VALUES (?, ?, ?, ?, ?, ?)", ReadCode(context, fields),
                   fields.RequiredText("trigger", maxNameLength), fields.RequiredText("text", maxDescriptionLength),
                   reward.type, reward.arg, reward.count);
    return "Added.";
}

std::string ClearMission(Context& context, const Fields& fields) {
    // Neither the dates nor the closed flag are checked, so the operator can record a trigger
    // late, "join" included. The answer is the same when it was already recorded and nothing is
    // sent.
    RecordTrigger(context, ReadCode(context, fields), RequireUser(context, fields, "user"),
                  fields.RequiredText("trigger", maxNameLength));
    return "Recorded.";
}

std::string CloseCampaign(Context& context, const Fields& fields) {
    // The flag only stops `Proxy` from adding players; those who have joined keep their entry.
    context.db.Run("UPDATE campaigns SET closed = 1 WHERE code = ?", ReadCode(context, fields));
    return "Closed.";
}

std::string RemoveCampaign(Context& context, const Fields& fields) {
    const std::string code = ReadCode(context, fields);
    // The tables have no foreign keys, so each is cleared by hand. Triggers left behind would
    // count for a later campaign with the same code: its players would seem to have joined, and
    // would get no reward for what was already recorded.
    context.db.Run("DELETE FROM campaigns WHERE code = ?", code);
    context.db.Run("DELETE FROM campaign_missions WHERE code = ?", code);
    context.db.Run("DELETE FROM campaign_triggers WHERE code = ?", code);
    return "Removed.";
}

std::string ListCampaigns(Context& context, const Fields&) {
    std::string lines = "Campaigns:";
    for (const Json& row : context.db.Rows("SELECT * FROM campaigns")) lines += "\n" + row.Dump();
    lines += "\nMissions:";
    for (const Json& row : context.db.Rows("SELECT * FROM campaign_missions")) lines += "\n" + row.Dump();
    return lines;
}

std::string ListTriggers(Context& context, const Fields& fields) {
    std::string lines = "Triggers:";
    // Triggers that have no mission are listed too, one line for each user and trigger.
    for (const Json& row : context.db.Rows(
             "SELECT user_id, trigger_id FROM campaign_triggers WHERE code = ? ORDER BY user_id, trigger_id",
             ReadCode(context, fields))) {
        lines += fmt::format("\n{} {}", row["user_id"].AsInt(), row["trigger_id"].AsString());
    }
    return lines;
}

void AddSamples(Context& context) {
    // Campaigns must come first, because `AddMission` refuses a code that does not exist yet.
    RunForSamples(context, "campaigns.json", AddCampaign);
    RunForSamples(context, "campaign_missions.json", AddMission);
}

} // namespace

Family CampaignFamily() {
    // One description serves the commands that take a campaign's code.
    const Command::Argument code{"code", "The campaign's code"};
    return {
        .name = "campaigns",
        .schema = {campaignTable, missionTable, triggerTable},
        .routes =
            {
                {Method::Get, "/cropro_getCampaigns", GetCampaigns},
                {Method::Get, "/cropro_getRewards", GetRewards},
                {Method::Post, "/cropro_updateTrigger", UpdateTriggers},
                {Method::Post, "/cropro_proxy", Proxy},
            },
        .commands =
            {
                {"campaign-add",
                 "List a collaboration campaign",
                 {{"id", "The number by which a partner event of the game's tables names it"},
                  code,
                  {"bundle", "Its pictures are the bundle collaboration_<bundle>"},
                  {"store-url", "Where the partner's game is to be had"},
                  {"from", "In Japan time: \"2030/06/15 12:00\", or \"06/15 12:00\" for every year"},
                  {"until", "Likewise"}},
                 AddCampaign},
                {"campaign-mission",
                 "Add a mission to a campaign, or replace it",
                 {code,
                  {"trigger", "What clears it; \"join\" is reported by joining"},
                  {"type", "Its reward, as for present-send"},
                  {"count", "How many"},
                  {"text", "What it asks"},
                  {"--id", "Which reward, by its id in the game's tables"}},
                 AddMission},
                {"campaign-clear",
                 "Report a trigger from the partner's side, which sends its mission's reward",
                 {code, {"user", "The user id"}, {"trigger", "As campaign-list shows it"}},
                 ClearMission},
                {"campaign-close", "Let nobody else join a campaign", {code}, CloseCampaign},
                {"campaign-remove", "Remove a campaign, with its missions and triggers", {code}, RemoveCampaign},
                {"campaign-list", "List the campaigns and their missions", {}, ListCampaigns},
                {"campaign-triggers", "List who has done what, for the partner to reward", {code}, ListTriggers},
            },
        .addSamples = AddSamples,
    };
}

} // namespace server
