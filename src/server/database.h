#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The text of a statement. It can only be made at compile time, so nothing from outside ever becomes SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// Marks a parameter as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

/// An SQLite database. Arguments are bound to the statement's `?` in order. A row comes back as a JSON object of its
/// columns, so a query that names them after the wire format is already the answer. Failures throw.
/// One thread at a time.
class Database final {
public:
    using Parameter = std::variant<std::nullptr_t, std::int64_t, double, std::string_view, Blob>;

    /// What a reader throws when asked to change something.
    struct WriteRefused final : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Access { ReadWrite, ReadOnly };

    /// Opens the file, making it and its folder if need be. An empty path is a database in memory. A reader refuses
    /// every change with `WriteRefused`.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

    /// Runs one statement, and returns how many rows it changed.
    template <class... Arguments>
    int Run(Sql sql, const Arguments&... arguments) {
        Rows(sql, arguments...);
        return Changes();
    }

    template <class... Arguments>
    std::vector<Json> Rows(Sql sql, const Arguments&... arguments) {
        return Execute(sql, {ToParameter(arguments)...});
    }

    /// The rows as a JSON array.
    template <class... Arguments>
    Json List(Sql sql, const Arguments&... arguments) {
        Json list = Json::Array();
        for (Json& row : Rows(sql, arguments...)) list.Add(std::move(row));
        return list;
    }

    /// The first row; null when there is none.
    template <class... Arguments>
    Json First(Sql sql, const Arguments&... arguments) {
        std::vector<Json> rows = Rows(sql, arguments...);
        return rows.empty() ? Json() : std::move(rows.front());
    }

    /// The first column of the first row; null when there is none.
    template <class... Arguments>
    Json Value(Sql sql, const Arguments&... arguments) {
        const Json row = First(sql, arguments...);
        return row.IsNull() ? row : row.Members().front().second;
    }

    /// Runs several statements that take no parameters.
    void RunScript(Sql sql);

    /// Keeps all that `work` changes, or none of it if it throws.
    void Transaction(const std::function<void()>& work);
    /// Lets `work` read the database as it stood when it began, while others read and one writes.
    void Snapshot(const std::function<void()>& work);

private:
    template <class T>
    static Parameter ToParameter(const T& argument) {
        if constexpr (std::integral<T>) {
            return static_cast<std::int64_t>(argument);
        } else {
            return argument;
        }
    }

    sqlite3_stmt* Prepared(Sql sql);
    std::vector<Json> Execute(Sql sql, std::initializer_list<Parameter> parameters);
    int Changes() const;
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    /// By the address of their text. Compiling one costs more than running it.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

} // namespace server
