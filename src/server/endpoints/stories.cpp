// The stories that players write in the story maker.

#include "engine/core/clock.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "server/endpoints/bans.h"
#include "server/endpoints/users.h"

namespace server {
namespace {

// A sample story has a language, and is listed only in that one.
constexpr Sql schema = R"(
    CREATE TABLE stories (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        code TEXT NOT NULL UNIQUE,
        user_id INTEGER NOT NULL,
        body TEXT NOT NULL,
        language TEXT NOT NULL,
        created INTEGER NOT NULL,
        like_count INTEGER NOT NULL,
        report_count INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX stories_by_user ON stories (user_id);
    CREATE TABLE story_likes (story_id INTEGER NOT NULL, created INTEGER NOT NULL, count INTEGER NOT NULL);
    CREATE INDEX story_likes_by_story ON story_likes (story_id, created);
    CREATE VIEW signed_stories AS
        SELECT stories.id, user_id, body, code, like_count, datetime(stories.created, 'unixepoch') AS created,
               coalesce(iif(stories.language = 'en', sample_rivals.name_en, NULL), users.name, '') AS user_name,
               stories.language
        FROM stories LEFT JOIN users ON users.id = user_id LEFT JOIN sample_rivals ON sample_rivals.id = user_id)";

constexpr int pageSize = 10;
constexpr int maxBodyLength = 32'000;
constexpr int listedStories = 50;
// With 32 characters to choose from, this gives 32^6, about 1.07 billion codes.
constexpr int codeLength = 6;
/// Without the characters that are mistaken for one another.
constexpr std::string_view codeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::int64_t secondsInAnHour = 3600;
/// For how long a like makes a story popular.
constexpr std::int64_t recentSeconds = secondsInAnHour * 24 * 7;

// The numbers go into the SQL of `GetPage`: 1 to 3 each choose a WHEN, while `Newest`, 0, matches
// none and leaves the order to the id. Moving an entry here changes what the routes list.
enum class Order { Newest, RecentLikes, AllLikes, Shuffled };

std::int64_t Now(const Context& context) {
    return context.clock.UtcNow().UnixSeconds();
}

Response Outcome(bool isDone) {
    return Response::Text(isDone ? "true" : "false");
}

/// Returns its id.
int Insert(Context& context, std::string_view code, int userId, std::string_view body, std::string_view onlyLanguage,
           int likes) {
    // The values go by position: NULL lets AUTOINCREMENT choose the id, and the last 0 is
    // report_count. A new column in the schema needs a value here too.
    context.db.Run("INSERT INTO stories VALUES (NULL, ?, ?, ?, ?, ?, ?, 0)", code, userId, body, onlyLanguage,
                   Now(context), likes);
    // Must directly follow the insert, since a later one on the same connection replaces this
    // value.
    return context.db.Value("SELECT last_insert_rowid()").AsInt();
}

// One row can stand for many likes. They are dated now and stop counting together after
// `recentSeconds`, while `like_count` is kept apart and does not fall.
void NoteRecentLikes(Context& context, int storyId, int count) {
    context.db.Run("INSERT INTO story_likes VALUES (?, ?, ?)", storyId, Now(context), count);
}

bool Remove(Context& context, int storyId) {
    // The schema ties no likes to their story by a foreign key, so without this they would stay
    // behind. The result looks at the story's row alone, as a story may have no likes.
    context.db.Run("DELETE FROM story_likes WHERE story_id = ?", storyId);
    return context.db.Run("DELETE FROM stories WHERE id = ?", storyId) > 0;
}

Response Post(Context& context, const Request& request) {
    const int userId = request.fields.UserId();
    RefuseIfBanned(context, userId, "story_maker");
    const std::string body = request.fields.RequiredText("body", maxBodyLength);
    // Text that does not parse becomes an empty value, so broken JSON and JSON without a "list"
    // array are refused alike.
    if (!Json::Parse(body).value_or(Json())["list"].IsArray()) throw Refusal("The body is not a story");

    std::string code;
    // Draws again while the code is taken; inserting a duplicate would fail on the UNIQUE column.
    do {
        code = SecureRandomText(codeLength, codeAlphabet);
    } while (!context.db.Value("SELECT id FROM stories WHERE code = ?", code).IsNull());
    // The empty language lists the story for players of every language.
    Insert(context, code, userId, body, "", 0);
    return Response::Done();
}

/// A player's shuffle holds for an hour, so that its pages do not repeat one another.
template <Order order>
Response GetPage(Context& context, const Request& request) {
    const int userId = request.fields.UserId();
    // `total` gives 0 for a story without recent likes, and equal values fall back to the newer
    // id, so that pages cut up one fixed order. The shuffle's seed is the hour number plus the
    // user id, and it changes on the full hour. With seed 100, ids 1, 2 and 3 yield 5215, 1645 and
    // 3906, so they are listed as 1, 3, 2. Page 3 skips 20 rows.
    return Response::Of(context.db.List(R"(
        SELECT * FROM signed_stories AS story WHERE language IN ('', ?1)
        ORDER BY CASE ?2
            WHEN 1 THEN (SELECT total(count) FROM story_likes WHERE story_id = story.id AND story_likes.created > ?3)
            WHEN 2 THEN like_count
            WHEN 3 THEN (id + ?4) * (id + ?4) % 10007 * 7919 % 10007
            END DESC, id DESC
        LIMIT ?5 OFFSET ?5 * (?6 - 1))",
                                        LanguageOf(context, request.fields), static_cast<int>(order),
                                        Now(context) - recentSeconds, Now(context) / secondsInAnHour + userId, pageSize,
                                        request.fields.Int("page", 1)));
}

Response GetOwn(Context& context, const Request& request) {
    return Response::Of(
        context.db.List("SELECT * FROM signed_stories WHERE user_id = ? ORDER BY id DESC", request.fields.UserId()));
}

Response GetFromCode(Context& context, const Request& request) {
    // Codes made by `Post` are in capitals, so lower case and surrounding spaces still match. An
    // unknown code gives an empty object, not a refusal.
    const Json story = context.db.First("SELECT * FROM signed_stories WHERE code = ?",
                                        text::ToUpper(text::Trim(request.fields.Text("code"))));
    return Response::Of(story.IsNull() ? Json::Object() : story);
}

Response Like(Context& context, const Request& request) {
    const int id = request.fields.Int("id");
    // The number of changed rows tells whether the story exists, which keeps likes for unknown ids
    // out of `story_likes`.
    const bool exists = context.db.Run("UPDATE stories SET like_count = like_count + 1 WHERE id = ?", id) > 0;
    if (exists) NoteRecentLikes(context, id, 1);
    return Outcome(exists);
}

// Only counts: a reported story stays in the players' lists, and the count moves it up in
// `ListStories` for the operator to judge.
Response Report(Context& context, const Request& request) {
    const int id = request.fields.Int("id");
    return Outcome(context.db.Run("UPDATE stories SET report_count = report_count + 1 WHERE id = ?", id) > 0);
}

Response DeleteOwn(Context& context, const Request& request) {
    const int id = request.fields.Int("id");
    // -1 stands for a story that is not there. `Remove` runs only if the owner matches, so a
    // missing story and another player's both answer "false".
    const int owner = context.db.Value("SELECT user_id FROM stories WHERE id = ?", id).AsInt(-1);
    return Outcome(owner == request.fields.UserId() && Remove(context, id));
}

std::string ListStories(Context& context, const Fields&) {
    std::string lines = "The most reported stories, then the latest:";
    // The empty language leaves out the sample stories.
    for (const Json& story : context.db.Rows(R"(SELECT id, code, user_id, like_count, report_count, body FROM stories
                                                WHERE language = '' ORDER BY report_count DESC, id DESC LIMIT ?)",
                                             listedStories)) {
        lines += "\n" + story.Dump();
    }
    return lines;
}

std::string RemoveStory(Context& context, const Fields& fields) {
    if (!Remove(context, fields.Int("id"))) throw Refusal("There is no such story");
    return "Removed.";
}

/// Pages are parted by "|", and one that begins with "name>" changes the music.
std::string SampleBody(std::string_view script) {
    // "calm>Hello|Bye" gives two pages: bgm "calm" with body "Hello", then an empty bgm with body
    // "Bye". Only a page's first and last parts are used, so its text must not contain a ">" of
    // its own.
    Json pages = Json::Array();
    for (const std::string& page : text::Split(script, "|")) {
        const std::vector<std::string> parts = text::Split(page, ">");
        pages.Add(Json::Object({{"bgm", parts.size() > 1 ? parts.front() : ""}, {"body", parts.back()}}));
    }
    return Json::Object({{"list", pages}}).Dump();
}

/// The file lists the oldest first.
void AddSamples(Context& context) {
    for (const Json& row : ReadContentCsv(context, "server/stories.csv")) {
        // Copying the columns into `Fields` lets the readers used for requests serve a row of the
        // file.
        Fields sample;
        for (const auto& [column, value] : row.Members()) sample.Set(column, value.AsString());
        // Each row makes two stories, one per language, and needs two codes because code is
        // UNIQUE.
        for (const std::string language : {"ja", "en"}) {
            const int id = Insert(context, sample.Text("code_" + language), sample.UserId(),
                                  SampleBody(sample.Text(language)), language, sample.Int("likes"));
            // Dated at the time of adding, so these likes keep a sample popular for a week from
            // then.
            NoteRecentLikes(context, id, sample.Int("recent_likes"));
        }
    }
}

} // namespace

// The four list routes share `GetPage`, with the order as a template argument, since a handler is
// given only the context and the request.
Family StoryFamily() {
    return {
        .name = "stories",
        .schema = {schema},
        .routes =
            {
                {Method::Post, "/storyMaker_post", Post},
                {Method::Get, "/storyMaker_getNewList", GetPage<Order::Newest>},
                {Method::Get, "/storyMaker_getPopularList", GetPage<Order::RecentLikes>},
                {Method::Get, "/storyMaker_getLegendList", GetPage<Order::AllLikes>},
                {Method::Get, "/storyMaker_getRandomList", GetPage<Order::Shuffled>},
                {Method::Get, "/storyMaker_getFromUserId", GetOwn},
                {Method::Get, "/storyMaker_getFromCode", GetFromCode},
                {Method::Get, "/storyMaker_addLikeCount", Like},
                {Method::Get, "/storyMaker_addReportCount", Report},
                {Method::Get, "/storyMaker_delete", DeleteOwn},
            },
        .commands =
            {
                {"story-list", "List players' stories, the most reported first", {}, ListStories},
                {"story-remove", "Remove a story", {{"id", "As story-list shows it"}}, RemoveStory},
            },
        .addSamples = AddSamples,
    };
}

} // namespace server
