// Whether the service is open, and to which versions of the game.

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "server/family.h"
#include "server/links.h"

namespace server {
namespace {

// The whole state is one row, inserted along with the table. The queries and updates name no row
// and rely on there being exactly one.
constexpr Sql schema = R"(
    CREATE TABLE availability (closed INTEGER NOT NULL, min_version TEXT NOT NULL, store_url TEXT NOT NULL);
    INSERT INTO availability VALUES (0, '0.1', '/release/store.html'))";

Response GetClosing(Context& context, const Request&) {
    // The column holds 0 or 1, and the comparison turns it into a boolean for the answer.
    return Response::Of(Json::Object({{"closed", context.db.Value("SELECT closed FROM availability").AsInt() != 0}}));
}

Response GetVersion(Context& context, const Request& request) {
    Json version = context.db.First("SELECT min_version, store_url FROM availability");
    // The stored link may be relative, as the default is, so it is resolved against the request
    // before it goes out.
    version.Set("store_url", ResolveLink(request, version["store_url"].AsString()));
    return Response::Of(version);
}

std::string Close(Context& context, const Fields&) {
    // Closing twice does no harm: the flag is set, not toggled.
    context.db.Run("UPDATE availability SET closed = 1");
    return "The service is closed.";
}

std::string Open(Context& context, const Fields&) {
    context.db.Run("UPDATE availability SET closed = 0");
    return "The service is open.";
}

bool IsVersion(std::string_view version) {
    constexpr std::size_t maxNumbers = 3;
    const std::vector<std::string> numbers = text::Split(version, ".");
    return numbers.size() <= maxNumbers &&
           std::ranges::all_of(numbers, [](const auto& number) { return text::IsDigits(number) && ParseInt(number); });
}

std::string SetMinVersion(Context& context, const Fields& fields) {
    const std::string version = fields.Text("version");
    // Checked before the first update, so a malformed version leaves the row as it was.
    if (!IsVersion(version)) throw Refusal("version must look like 1.2.0");
    context.db.Run("UPDATE availability SET min_version = ?", version);
    // Without the option the earlier link stays in place.
    if (fields.Has("store-url")) context.db.Run("UPDATE availability SET store_url = ?", ReadLink(fields, "store-url"));
    return fmt::format("Games older than {} must update.", version);
}

} // namespace

// The option is declared with its dashes, while SetMinVersion reads it as store-url without them.
// The two spellings have to change together.
Family AvailabilityFamily() {
    return {
        .name = "availability",
        .schema = {schema},
        .routes = {{Method::Get, "/closing_get", GetClosing}, {Method::Get, "/version_index", GetVersion}},
        .commands =
            {
                {"close", "End the service: players get no further than the title screen", {}, Close},
                {"open", "Open the service again", {}, Open},
                {"min-version",
                 "Set the oldest version of the game that may play",
                 {{"version", "Such as 1.2.0"}, {"--store-url", "The page that the update dialog opens"}},
                 SetMinVersion},
            },
    };
}

} // namespace server
