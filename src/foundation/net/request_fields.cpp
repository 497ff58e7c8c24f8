/*
 * Tests the growing address for each key: "list" becomes "list?page=2", then
 * "list?page=2&lang=ja".
 */
#include "foundation/net/request_fields.h"

#include "engine/core/text.h"

std::string WithQuery(std::string url, const RequestFields& keys) {
    for (const auto& [key, value] : keys) {
        url += fmt::format("{}{}={}", text::Contains(url, "?") ? '&' : '?', key, text::UrlEscape(value.text));
    }
    return url;
}
