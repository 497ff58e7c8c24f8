// The message boards: one for each type and id, shared by both languages.

#include "engine/core/clock.h"
#include "server/endpoints/bans.h"

namespace server {
namespace {

// A sample post has a language, and shows only in that one.
constexpr Sql schema = R"(
    CREATE TABLE posts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        bbs_type TEXT NOT NULL,
        type_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL,
        stamp_id INTEGER NOT NULL,
        body TEXT NOT NULL,
        language TEXT NOT NULL,
        created INTEGER NOT NULL);
    CREATE INDEX posts_by_board ON posts (bbs_type, type_id, id))";

constexpr int pageSize = 20;
constexpr int maxTypeLength = 32;
constexpr int maxBodyLength = 100;
constexpr int listedPosts = 50;

// The NULL id lets SQLite assign the next one, and AUTOINCREMENT never reuses the id of a removed
// post. An empty `onlyLanguage` makes the post show in both languages.
void Insert(Context& context, const Fields& post, std::string_view onlyLanguage) {
    context.db.Run("INSERT INTO posts VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", post.RequiredText("bbstype", maxTypeLength),
                   post.Int("typeid"), post.UserId(), post.Int("stampid"), post.RequiredText("body", maxBodyLength),
                   onlyLanguage, context.clock.UtcNow().UnixSeconds());
}

Response Post(Context& context, const Request& request) {
    // This throws for a banned player, so it must come before the insert.
    RefuseIfBanned(context, request.fields.UserId(), "bbs");
    Insert(context, request.fields, "");
    return Response::Done();
}

Response GetPage(Context& context, const Request& request) {
    const Fields& query = request.fields;
    // Page 1 skips nothing and page 3 skips 20 * (3 - 1) = 40 posts. The LEFT JOINs keep a post
    // whose author has no row in users, with an empty name and title 0. A sample rival's English
    // name wins only for "en"; otherwise the name in users is taken. The title is stored as text,
    // so it is cast and clamped to the range of a 32-bit int.
    return Response::Of(context.db.List(R"(
        SELECT posts.id, bbs_type, type_id, stamp_id, body, 0 AS like_count, 0 AS report_count, user_id,
               coalesce(iif(?3 = 'en', sample_rivals.name_en, NULL), users.name, '') AS user_name,
               max(0, min(coalesce(CAST(users.title AS INTEGER), 0), 2147483647)) AS title
        FROM posts LEFT JOIN users ON users.id = user_id LEFT JOIN sample_rivals ON sample_rivals.id = user_id
        WHERE bbs_type = ?1 AND type_id = ?2 AND posts.language IN ('', ?3)
        ORDER BY posts.id DESC LIMIT ?4 OFFSET ?4 * (?5 - 1))",
                                        query.RequiredText("bbstype", maxTypeLength), query.Int("typeid"),
                                        query.Language(), pageSize, query.Int("page", 1)));
}

std::string ListPosts(Context& context, const Fields&) {
    std::string lines = "The latest posts:";
    // The empty language leaves out the sample posts, which always carry one.
    for (const Json& post : context.db.Rows(R"(SELECT id, bbs_type, type_id, user_id, body FROM posts
                                               WHERE language = '' ORDER BY id DESC LIMIT ?)",
                                            listedPosts)) {
        lines += "\n" + post.Dump();
    }
    return lines;
}

std::string RemovePost(Context& context, const Fields& fields) {
    if (context.db.Run("DELETE FROM posts WHERE id = ?", fields.Int("id")) == 0) throw Refusal("There is no such post");
    return "Removed.";
}

/// The file lists each board as it reads, newest first.
void AddSamples(Context& context) {
    const std::vector<Json> samples = ReadContentCsv(context, "server/posts.csv");
    // `GetPage` sorts by descending id, so the last line goes in first and the first line ends up
    // with the highest id, at the top of its board.
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        Fields post;
        for (const auto& [column, value] : sample->Members()) post.Set(column, value.AsString());
        for (const char* language : {"ja", "en"}) {
            // Each line becomes two posts, one for each language, with the body from the column of
            // that name. A stamp has no text of its own: with stampid 5, both posts get the body
            // "stamp".
            post.Set("body", post.Int("stampid") > 0 ? "stamp" : post.Text(language));
            Insert(context, post, language);
        }
    }
}

} // namespace

Family BoardFamily() {
    return {
        .name = "boards",
        .schema = {schema},
        .routes = {{Method::Post, "/bbs_post", Post}, {Method::Get, "/bbs_get", GetPage}},
        .commands =
            {
                {"post-list", "List the latest posts of all message boards", {}, ListPosts},
                {"post-remove", "Remove a post", {{"id", "As post-list shows it"}}, RemovePost},
            },
        .addSamples = AddSamples,
    };
}

} // namespace server
