#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/http_status.h"

namespace server {

/// Thrown to turn down a request or a subcommand. Whatever it had changed by then is undone.
class Refusal final : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, int status = http::badRequest)
        : std::runtime_error(reason), status(status) {}

    const int status;
};

/// The named values of a request's query and form, or of a subcommand's arguments. The readers throw a `Refusal` for
/// a value that is missing or malformed, so a handler only states what it expects.
class Fields final {
public:
    /// The game adds an offset to its user id, and the sum must fit 32 bits.
    static constexpr int maxUserId = 999'999'999;
    static constexpr int defaultMaxLength = 4096;

    /// Of two values under one name the later counts.
    void Set(std::string name, std::string value);

    /// Whether the value is there and not empty.
    bool Has(std::string_view name) const { return !Bytes(name).empty(); }
    /// The value unchecked; empty when missing.
    std::string_view Bytes(std::string_view name) const;

    /// UTF-8 of at most that many characters; empty when missing.
    std::string Text(std::string_view name, int maxLength = defaultMaxLength) const;
    /// The same, but it must not be empty.
    std::string RequiredText(std::string_view name, int maxLength = defaultMaxLength) const;
    std::string OneOf(std::string_view name, std::initializer_list<std::string_view> choices) const;
    int Int(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    std::int64_t Int64(std::string_view name, std::int64_t min = 0,
                       std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    /// 0 is a player who has no id yet.
    int UserId(std::string_view name = "userid") const { return Int(name, 0, maxUserId); }
    /// The player's language, "ja" or "en": `user_language` if it is there, else `lang`.
    std::string Language() const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace server
