// Downloadable content. Publishing copies a bundle into the database, so its bytes always match its hash and version,
// whatever a later build does to the files.

#include "server/endpoints/bundles.h"

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace server {
namespace {

// A withdrawn bundle keeps its row, with no hash, so that its version goes on rising should it return.
constexpr Sql schema = R"(
    CREATE TABLE bundles (name TEXT PRIMARY KEY, version INTEGER NOT NULL, hash TEXT, data BLOB NOT NULL);
    CREATE VIEW published_bundles AS
        SELECT name, version, name || '-' || hash AS file_name, data FROM bundles WHERE hash IS NOT NULL)";

// This is both the prefix of the download routes and what `Download` cuts from the path, so the
// two must stay the same.
const std::string downloadFolder = "/release/android/";
// Counted in bytes of the SHA-256 digest, so the hash in a file name is 32 hex digits.
constexpr std::size_t hashSize = 16;

Response ListVersions(Context& context, const Request&) {
    return Response::Of(context.db.List("SELECT file_name, version FROM published_bundles ORDER BY name"));
}

Response ListSizes(Context& context, const Request&) {
    Json sizes = Json::Object();
    // The sizes are keyed by the bare name, whereas `ListVersions` gives the name with its hash.
    for (const Json& row : context.db.Rows("SELECT name, length(data) AS size FROM published_bundles ORDER BY name")) {
        sizes.Set(row["name"].AsString(), row["size"]);
    }
    return Response::Of(sizes);
}

Response Download(Context& context, const Request& request) {
    // What follows the folder must equal the current file name, hash included. Once a bundle is
    // published with new bytes, its former file name is no longer found.
    const Json data = context.db.Value("SELECT data FROM published_bundles WHERE file_name = ?",
                                       request.path.substr(downloadFolder.size()));
    if (data.IsNull()) throw Refusal("There is no such bundle", http::notFound);
    return Response::Bytes(data.AsString());
}

/// Returns a line of report if the bundle changed.
std::string PublishFile(Context& context, const std::filesystem::path& file) {
    const std::string name = file.stem();
    // The game splits a file name at "-" into the name and the hash.
    if (!IsPlainFileName(name) || text::Contains(name, "-")) throw Refusal(name + " cannot be a bundle's name");
    const std::optional<std::string> data = ReadFile(file);
    if (!data) throw Refusal("Cannot read " + file.string());
    // A new name starts at version 1. A known one is updated only if its hash differs, and
    // otherwise RETURNING gives no row, so `version` is null and the report stays empty. IS NOT
    // also counts the null hash of a withdrawn bundle as different: one withdrawn at version 3
    // returns as version 4, even with the same bytes.
    const Json version = context.db.Value(
        R"(INSERT INTO bundles VALUES (?1, 1, ?2, ?3)
           ON CONFLICT DO UPDATE SET version = version + 1, hash = ?2, data = ?3 WHERE hash IS NOT ?2
           RETURNING version)",
        name, EncodeHex(Sha256(*data).substr(0, hashSize)), Blob{*data});
    return version.IsNull() ? "" : fmt::format("{}: version {}\n", name, version.AsInt());
}

std::string Publish(Context& context, const Fields& fields) {
    const std::filesystem::path folder = context.content / "bundles";
    // A mistyped folder would otherwise withdraw everything.
    if (!fields.Has("file") && ListFiles(folder).empty()) throw Refusal("There are no bundles in " + folder.string());
    // A single file is published without withdrawing others. If it has no counterpart in the
    // content folder, the next full publish withdraws it.
    const std::string report =
        fields.Has("file") ? PublishFile(context, fields.Text("file")) : PublishBuiltBundles(context);
    return report.empty() ? "Nothing has changed." : text::Trim(report);
}

} // namespace

std::string PublishBuiltBundles(Context& context) {
    const std::filesystem::path folder = context.content / "bundles";
    std::string report;
    for (const std::string& file : ListFiles(folder)) {
        if (file.ends_with(".zip")) report += PublishFile(context, folder / file);
    }
    // The second pass looks for published names that have no file in the folder. Bundles already
    // withdrawn are not in the view, so they are not reported again.
    for (const Json& row : context.db.Rows("SELECT name FROM published_bundles")) {
        const std::string& name = row["name"].AsString();
        if (FileExists(folder / (name + ".zip"))) continue;
        // The data column is NOT NULL, so the bytes are replaced by an empty blob; the version is
        // left alone.
        context.db.Run("UPDATE bundles SET hash = NULL, data = x'' WHERE name = ?", name);
        report += name + ": withdrawn\n";
    }
    return report;
}

bool HasBundles(Context& context) {
    // This reads the table and not the view, so withdrawn bundles count too.
    return !context.db.First("SELECT name FROM bundles LIMIT 1").IsNull();
}

Family BundleFamily() {
    return {
        .name = "bundles",
        .schema = {schema},
        .routes =
            {
                {Method::Get, "/assetBundle_index", ListVersions},
                {Method::Get, downloadFolder + "asset_info.json", ListSizes},
                {Method::Get, downloadFolder + "*", Download},
            },
        .commands = {{"publish",
                      "Offer players the bundles of the built content that have changed",
                      {{"--file", "Publish only this file, named <bundle>.zip"}},
                      Publish}},
    };
}

} // namespace server
