#include "server/database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

/// How long to wait for another process, such as an operator's subcommand, to finish writing.
constexpr int busyTimeoutMilliseconds = 5000;

struct Binder {
    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, Data(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, Data(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }

    /// A null pointer would be bound as NULL rather than as empty.
    static const char* Data(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    sqlite3_stmt* statement;
    int index;
};

Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return Json();
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::Object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : connection(nullptr, sqlite3_close) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    connection.reset(opened);
    try {
        Check(result);
        sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
        // A commit outlasts a crash of the server without waiting for the disk. A power cut can lose the last few, but
        // never damages the file.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        // The default of 2 MB holds the pages of a few thousand players; a page of rankings then reads each of its
        // profiles from the file again. This is a ceiling: a small server never reaches it.
        RunScript("PRAGMA cache_size = -131072");
        if (access == Access::ReadOnly) RunScript("PRAGMA query_only = ON");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot use the database {}: {}", file.string(), error.what()));
    }
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr));
}

void Database::Transaction(const std::function<void()>& work) {
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(connection.get())) RunScript("ROLLBACK");
        throw;
    }
}

void Database::Snapshot(const std::function<void()>& work) {
    RunScript("BEGIN DEFERRED");
    try {
        work();
    } catch (...) {
        if (!sqlite3_get_autocommit(connection.get())) RunScript("ROLLBACK");
        throw;
    }
    RunScript("COMMIT");
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    auto& statement = statements.try_emplace(sql.text, nullptr, sqlite3_finalize).first->second;
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &compiled, nullptr));
        statement.reset(compiled);
    }
    return statement.get();
}

std::vector<Json> Database::Execute(Sql sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetter(statement, sqlite3_reset);
    if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters)) {
        throw std::logic_error(fmt::format("Wrong number of arguments for: {}", sql.text));
    }
    int index = 0;
    for (const Parameter& parameter : parameters) Check(std::visit(Binder{statement, ++index}, parameter));

    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

int Database::Changes() const {
    return sqlite3_changes(connection.get());
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    if ((result & 0xff) == SQLITE_READONLY) throw WriteRefused(sqlite3_errmsg(connection.get()));
    throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

} // namespace server
