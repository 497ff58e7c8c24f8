/*
 * Decodes what a client sends in a URL or a form into Fields. Queries and plain forms are split
 * first and unescaped after, while multipart bodies are cut at their boundary and their values
 * kept byte for byte.
 */
#include "server/forms.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The value of a header's parameter, such as the boundary of "multipart/form-data; boundary=x", without its quotes.
std::optional<std::string> Parameter(std::string_view header, std::string_view wanted) {
    // The leading "multipart/form-data" has no equals sign and is passed over. Names are lowered
    // before the comparison, so `wanted` must be in lower case.
    for (const std::string& part : text::Split(header, ";")) {
        const std::size_t equals = part.find('=');
        if (equals == std::string::npos || text::ToLower(text::Trim(part.substr(0, equals))) != wanted) continue;
        std::string value = text::Trim(part.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

/// The field name that a part's headers give in their Content-Disposition.
std::optional<std::string> PartName(std::string_view headers) {
    // The first Content-Disposition line decides, even if it holds no name.
    for (const std::string& line : text::Split(headers, "\r\n")) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || text::ToLower(text::Trim(line.substr(0, colon))) != "content-disposition")
            continue;
        return Parameter(std::string_view(line).substr(colon + 1), "name");
    }
    return std::nullopt;
}

} // namespace

std::string DecodeUrl(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie within the text, so "100%" keeps its sign. "%41" gives 4 × 16 + 1 =
        // 65, an "A".
        if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // The loop's own step passes the "%". Decoded characters are not looked at again, so
            // "%2541" gives "%41".
            i += 2;
        } else {
            decoded += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

// Splitting comes before decoding, so an escaped "&" or "=" stays in its value: "a=1%262" gives a
// "1&2". Only the first equals sign divides, so "a=b=c" gives a "b=c".
void ReadQuery(std::string_view query, Fields& fields) {
    for (const std::string& pair : text::SplitNonEmpty(query, "&")) {
        const std::size_t equals = pair.find('=');
        std::string name = DecodeUrl(std::string_view(pair).substr(0, equals), true);
        if (name.empty()) continue;
        fields.Set(std::move(name),
                   equals == std::string::npos ? "" : DecodeUrl(std::string_view(pair).substr(equals + 1), true));
    }
}

void ReadMultipart(std::string_view body, std::string_view contentType, Fields& fields, std::size_t maxParts) {
    const std::optional<std::string> boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty()) throw Refusal("The form has no boundary");
    const std::string delimiter = "--" + *boundary;
    // The line break before a delimiter belongs to the delimiter, not to the value.
    const std::string between = "\r\n" + delimiter;

    // Everything before the first delimiter, and after the last, is a preamble that is not read.
    std::size_t at = body.find(delimiter);
    // Held back until the closing delimiter is found, so a refused body leaves the fields
    // untouched.
    std::vector<std::pair<std::string, std::string>> parts;
    while (at != std::string_view::npos) {
        at += delimiter.size();
        // Two dashes after the delimiter mark the end of the form. A line break instead means that
        // another part follows.
        if (body.substr(at, 2) == "--") {
            for (auto& [name, value] : parts) fields.Set(std::move(name), std::move(value));
            return;
        }
        if (body.substr(at, 2) != "\r\n") break;
        const std::size_t headersEnd = body.find("\r\n\r\n", at + 2);
        if (headersEnd == std::string_view::npos) break;
        std::optional<std::string> name = PartName(body.substr(at + 2, headersEnd - at - 2));
        const std::size_t valueStart = headersEnd + 4;
        const std::size_t valueEnd = body.find(between, valueStart);
        // The limit is tested before adding: with maxParts 2, a third part is refused.
        if (!name || valueEnd == std::string_view::npos || parts.size() == maxParts) break;
        parts.emplace_back(std::move(*name), body.substr(valueStart, valueEnd - valueStart));
        // Steps over the line break to the dashes of the next delimiter, where the loop expects to
        // stand.
        at = valueEnd + 2;
    }
    throw Refusal("The form cannot be read");
}

} // namespace server
