// The news list, and the notices that the game shows once each. The game remembers both by id, so ids are never reused.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "server/endpoints/users.h"
#include "server/links.h"

namespace server {
namespace {

// Stores articles and notices that the operator's commands write and two routes read back. Both
// reads select the rows whose language is empty or the player's, then pass them through
// WithLinksResolved, so a row may hold a link in the form in which ReadLink gave it. AUTOINCREMENT
// is what keeps SQLite from giving a deleted row's id to a later one.
constexpr Sql schema = R"(
    CREATE TABLE news (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        language TEXT NOT NULL,
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        link_url TEXT NOT NULL,
        image_url TEXT NOT NULL,
        created TEXT NOT NULL);
    CREATE TABLE notices (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        text TEXT NOT NULL,
        link_url TEXT NOT NULL,
        image_url TEXT NOT NULL))";
// A notice written for one language only; the first ones were written in both.
constexpr Sql noticeLanguage = "ALTER TABLE notices ADD COLUMN language TEXT NOT NULL DEFAULT ''";

// Rewrites the two links inside each row, so a query that feeds this must select both link_url and
// image_url under those names. The rows are taken by value because each is changed and then moved
// into the list.
Response WithLinksResolved(const Request& request, std::vector<Json> rows) {
    Json list = Json::Array();
    for (Json& row : rows) {
        for (const char* link : {"link_url", "image_url"}) row.Set(link, ResolveLink(request, row[link].AsString()));
        list.Add(std::move(row));
    }
    return Response::Of(list);
}

/// The query's `lang` is always "ja", so the language is the player's own.
Response GetNews(Context& context, const Request& request) {
    // An empty language matches every player. Ids grow with each insert, so the descending order
    // puts the newest article first.
    return WithLinksResolved(request, context.db.Rows(R"(SELECT id, title, body, link_url, image_url, created FROM news
                                                         WHERE language IN ('', ?) ORDER BY id DESC)",
                                                      LanguageOf(context, request.fields)));
}

/// Unlike the news, this query tells the player's language itself.
Response GetNotices(Context& context, const Request& request) {
    // Row 7 goes out as notice7, while notice-remove takes the plain 7, as ListAll prints it.
    return WithLinksResolved(request, context.db.Rows(R"(SELECT 'notice' || id AS id, text, link_url, image_url
                                                         FROM notices WHERE language IN ('', ?) ORDER BY id)",
                                                      request.fields.Language()));
}

/// Empty for every language.
std::string LanguageToShow(const Fields& fields) {
    // The empty text must stay in step with the IN ('', ?) of both queries, which is what shows
    // such a row to everyone.
    return fields.Has("language") ? fields.OneOf("language", {"ja", "en"}) : "";
}

std::string AddNews(Context& context, const Fields& fields) {
    const std::string language = LanguageToShow(fields);
    // The INSERT names no columns, so the values must follow the table's order, with NULL where
    // SQLite picks the id. The date is stored as finished text and goes out as it is.
    const Json id =
        context.db.Value("INSERT INTO news VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING id", language,
                         fields.RequiredText("title"), fields.RequiredText("body"), ReadLink(fields, "link"),
                         ReadLink(fields, "image"), context.clock.Now().Format("yyyy/MM/dd"));
    return fmt::format("Added news {}.", id.AsInt());
}

std::string AddNotice(Context& context, const Fields& fields) {
    // The value is dropped here; ReadLink reads the same field below for the text to store.
    fields.RequiredText("link"); // its yes button has nothing else to do
    // The columns are named because ALTER TABLE put language last, after image_url, whereas in
    // news it stands second.
    const Json id = context.db.Value(
        "INSERT INTO notices (text, link_url, image_url, language) VALUES (?, ?, ?, ?) RETURNING id",
        fields.RequiredText("text"), ReadLink(fields, "link"), ReadLink(fields, "image"), LanguageToShow(fields));
    return fmt::format("Added notice {}.", id.AsInt());
}

std::string RemoveNews(Context& context, const Fields& fields) {
    // A result of 0 means that no row had this id, so a mistyped id is refused and not reported as
    // removed.
    if (context.db.Run("DELETE FROM news WHERE id = ?", fields.Int("id")) == 0) throw Refusal("There is no such news");
    return "Removed.";
}

std::string RemoveNotice(Context& context, const Fields& fields) {
    if (context.db.Run("DELETE FROM notices WHERE id = ?", fields.Int("id")) == 0)
        throw Refusal("There is no such notice");
    return "Removed.";
}

// Both remove commands take their ids from this list. The two tables count apart, so 3 can name an
// article and a notice at once, and the headings tell which command it belongs to.
std::string ListAll(Context& context, const Fields&) {
    std::string lines = "News:";
    for (const Json& row : context.db.Rows("SELECT id, language, title FROM news")) lines += "\n" + row.Dump();
    lines += "\nNotices:";
    for (const Json& row : context.db.Rows("SELECT id, text FROM notices")) lines += "\n" + row.Dump();
    return lines;
}

// The samples run through the same functions as the commands, so an entry in these files needs the
// same fields as news-add or notice-add.
void AddSamples(Context& context) {
    RunForSamples(context, "news.json", AddNews);
    RunForSamples(context, "notices.json", AddNotice);
}

} // namespace

Family NewsFamily() {
    const Command::Argument image{"--image", "A picture's address, or a path on this server"};
    const Command::Argument id{"id", "As news-list shows it"};
    const Command::Argument language{"--language", "Show it only in ja or in en"};
    // The schema's order matters: noticeLanguage alters the notices table that the first entry
    // creates.
    return {
        .name = "news",
        .schema = {schema, noticeLanguage},
        .routes = {{Method::Get, "/news_get", GetNews}, {Method::Get, "/article_index", GetNotices}},
        .commands =
            {
                {"news-add",
                 "Put an article at the top of the news",
                 {{"title", "The headline"},
                  {"body", "The text"},
                  language,
                  {"--link", "A page to read more on"},
                  image},
                 AddNews},
                {"news-remove", "Remove an article from the news", {id}, RemoveNews},
                {"notice-add",
                 "Add a yes-or-no notice that every player is shown once",
                 {{"text", "The question, in both languages unless --language names one"},
                  {"link", "The page that yes opens"},
                  image,
                  language},
                 AddNotice},
                {"notice-remove", "Remove a notice", {id}, RemoveNotice},
                {"news-list", "List the news and the notices", {}, ListAll},
            },
        .addSamples = AddSamples,
    };
}

} // namespace server
