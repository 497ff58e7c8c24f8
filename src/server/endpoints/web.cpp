// The web pages, and the pictures of the news. A page's file holds only its own words: it is set into the
// `layout.html` of its language's folder.

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "server/family.h"

namespace server {
namespace {

// Both folders serve twice: as the prefix of a route below, and as the length that its handler
// cuts off the path.
constexpr std::string_view pageFolder = "/release/";
constexpr std::string_view imageFolder = "/images/";

// The extension must be in the table and each piece between slashes must pass IsPlainFileName
// before the name is joined to the folder. A refused name and an absent file get the same answer.
Response ServeFile(const std::filesystem::path& folder, const std::string& name) {
    static const std::map<std::string, std::string> contentTypes = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
    };
    const auto type = contentTypes.find(std::filesystem::path(name).extension());
    const bool servable = type != contentTypes.end() && std::ranges::all_of(text::Split(name, "/"), IsPlainFileName);
    std::optional<std::string> bytes = servable ? ReadFile(folder / name) : std::nullopt;
    if (!bytes) throw Refusal("Not found", http::notFound);
    return {.contentType = type->second, .body = std::move(*bytes)};
}

// Takes the text up to the next closing tag, so "<h1>News</h1>" gives "News". A tag with
// attributes is not recognised, and the title is then empty.
std::string HeadingOf(const std::string& page) {
    const std::vector<std::string> pieces = text::Split(page, "<h1>");
    return pieces.size() > 1 ? text::Split(pieces[1], "</h1>").front() : "";
}

Response ServePage(const Context& context, const std::string& name, const Fields& query) {
    const std::filesystem::path web = context.content / "web";
    Response response = ServeFile(web, name);
    if (!name.ends_with(".html")) return response;

    // The first folder of the name picks the layout: "en/help/a.html" uses `en/layout.html`, while
    // "index.html" uses the one in `web` itself.
    const std::filesystem::path folder = text::Contains(name, "/") ? web / text::Split(name, "/").front() : web;
    const std::string layout = ServeFile(folder, "layout.html").body;
    // Only ever a number, so that a link cannot put markup on the page.
    const std::optional<int> user = ParseInt(query.Bytes("userid"));
    // The id is filled in before the page enters the layout, so a {{userid}} in the layout itself
    // stays as it is.
    const std::string page = text::Replace(response.body, "{{userid}}", user ? std::to_string(*user) : "");
    // The title goes in first, so that a "{{title}}" among the page's own words is left alone.
    response.body = text::Replace(text::Replace(layout, "{{title}}", HeadingOf(page)), "{{page}}", page);
    return response;
}

Response GetHome(Context& context, const Request& request) {
    return ServePage(context, "index.html", request.fields);
}

// The route matches only paths that begin with the prefix, so the cut stays within the path.
Response GetPage(Context& context, const Request& request) {
    return ServePage(context, request.path.substr(pageFolder.size()), request.fields);
}

Response GetImage(Context& context, const Request& request) {
    return ServeFile(context.content / "server" / "images", request.path.substr(imageFolder.size()));
}

} // namespace

Family WebFamily() {
    return {
        .name = "web",
        .routes =
            {
                {Method::Get, "/", GetHome},
                {Method::Get, fmt::format("{}*", pageFolder), GetPage},
                {Method::Get, fmt::format("{}*", imageFolder), GetImage},
            },
    };
}

} // namespace server
