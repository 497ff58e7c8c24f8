/*
 * Checks how a link starts when it is read, and puts the request's origin before those that are
 * paths.
 */
#include "server/links.h"

#include <fmt/format.h>

namespace server {

std::string ReadLink(const Fields& fields, std::string_view name) {
    std::string link = fields.Text(name);
    if (link.empty() || link.starts_with('/') || link.starts_with("http://") || link.starts_with("https://"))
        return link;
    throw Refusal(fmt::format("{} must begin with http://, https:// or /", name));
}

// An empty or absolute link comes back as it is.
std::string ResolveLink(const Request& request, const std::string& link) {
    return link.starts_with('/') ? request.origin + link : link;
}

} // namespace server
