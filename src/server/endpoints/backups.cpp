// Copies of whole saves, kept as opaque bytes. A player has up to two: the automatic one, which has no password and
// so cannot be fetched, and the one made for a transfer. They are kept apart so that the first never voids the second.

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/crypto.h"
#include "engine/core/number_text.h"
#include "server/family.h"

namespace server {
namespace {

constexpr Sql schema = R"(
    CREATE TABLE automatic_backups (user_id INTEGER PRIMARY KEY, created INTEGER NOT NULL, data BLOB NOT NULL);
    CREATE TABLE transfer_backups (
        user_id INTEGER PRIMARY KEY,
        created INTEGER NOT NULL,
        salt BLOB NOT NULL,
        password_hash BLOB NOT NULL,
        data BLOB NOT NULL))";

// The protocol reports failure with status 200 and a body of two characters.
constexpr const char* prohibited = "02";
constexpr const char* noUploadedData = "03";
constexpr const char* notFound = "05";

constexpr std::string_view passwordAlphabet = "abcdefghkmnpqrstuvwxyz23456789";
constexpr std::size_t passwordLength = 8;
constexpr std::size_t saltSize = 16;

std::string HashPassword(std::string_view password, std::string_view salt) {
    constexpr int iterations = 50'000;
    constexpr std::size_t hashSize = 32;
    return Pbkdf2(Digest::Sha256, password, salt, iterations, hashSize);
}

/// A new salt, then the key that it and the password give.
std::string NewSecret(std::string_view password) {
    const std::string salt = SecureRandomBytes(saltSize);
    return salt + HashPassword(password, salt);
}

void StoreForTransfer(Context& context, int user, std::string_view secret, std::string_view data) {
    context.db.Run("INSERT OR REPLACE INTO transfer_backups VALUES (?, ?, ?, ?, ?)", user,
                   context.clock.UtcNow().UnixSeconds(), Blob{secret.substr(0, saltSize)},
                   Blob{secret.substr(saltSize)}, Blob{data});
}

/// The id is whatever the player typed.
int TagOf(const Fields& form) {
    return ParseInt(form.Bytes("tag")).value_or(-1);
}

/// A key takes as long to derive as a few hundred writes, so it is derived here, before the request's turn: for an
/// upload, a new secret; otherwise the stored key that the password opens, or nothing. An unknown id costs the same
/// time as a wrong password.
std::string DeriveKey(const Reader& read, const Request& request) {
    const Fields& form = request.fields;
    const std::string_view mode = form.Bytes("mode");
    if (!form.Has("password") || (mode != "upload" && mode != "download" && mode != "delete")) return {};
    if (mode == "upload") return NewSecret(form.Bytes("password"));
    Json backup;
    read([&](Context& context) {
        backup = context.db.First("SELECT salt, password_hash FROM transfer_backups WHERE user_id = ?", TagOf(form));
    });
    const std::string hash = HashPassword(form.Bytes("password"), backup["salt"].AsString());
    return SecretsEqual(hash, backup["password_hash"].AsString()) ? hash : std::string();
}

Response Upload(Context& context, const Request& request) {
    const Fields& form = request.fields;
    const int user = form.UserId("tag");
    if (!form.Has("data")) return Response::Text(noUploadedData);
    if (form.Has("password")) {
        StoreForTransfer(context, user, request.prepared, form.Bytes("data"));
    } else {
        context.db.Run("INSERT OR REPLACE INTO automatic_backups VALUES (?, ?, ?)", user,
                       context.clock.UtcNow().UnixSeconds(), Blob{form.Bytes("data")});
    }
    return Response::Done();
}

/// The row that the password opened, or null; also null when the backup was replaced since.
Json FindTransfer(Context& context, const Request& request) {
    if (request.prepared.empty()) return {};
    return context.db.First("SELECT * FROM transfer_backups WHERE user_id = ? AND password_hash = ?",
                            TagOf(request.fields), Blob{request.prepared});
}

Response Transfer(Context& context, const Request& request) {
    const Fields& form = request.fields;
    const std::string mode = form.OneOf("mode", {"upload", "download", "delete"});
    if (mode == "upload") return Upload(context, request);
    if (!form.Has("password")) return Response::Text(prohibited);
    const Json backup = FindTransfer(context, request);
    if (backup.IsNull()) return Response::Text(notFound);
    if (mode == "download") return Response::Bytes(backup["data"].AsString());
    context.db.Run("DELETE FROM transfer_backups WHERE user_id = ?", backup["user_id"].AsInt());
    return Response::Done();
}

std::string IssueCode(Context& context, const Fields& fields) {
    const int user = fields.UserId("user");
    const Json backup = context.db.First("SELECT created, data FROM automatic_backups WHERE user_id = ?", user);
    if (backup.IsNull()) throw Refusal("That user has no automatic backup");
    const std::string password = SecureRandomText(passwordLength, passwordAlphabet);
    StoreForTransfer(context, user, NewSecret(password), backup["data"].AsString());
    return fmt::format("The backup of {} UTC can be restored once, with the id {} and the password {}",
                       DateTime::FromUnixSeconds(backup["created"].AsInt64()).Format(), user, password);
}

} // namespace

Family BackupFamily() {
    return {
        .name = "backups",
        .schema = {schema},
        .routes = {{Method::Post, "/savedata/index.php", Transfer, DeriveKey}},
        .commands = {{"issue-code",
                      "Make a transfer code for a player's automatic backup, in place of any earlier code",
                      {{"user", "The user id"}},
                      IssueCode}},
    };
}

} // namespace server
