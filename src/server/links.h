#pragma once

#include <string>
#include <string_view>

#include "server/messages.h"

namespace server {

// A stored link is a web address, or a path on this server such as "/images/welcome.png". A path stays right whatever
// host and port the server is reached by.

/// Reads a link, or nothing; refuses anything else.
std::string ReadLink(const Fields& fields, std::string_view name);

/// The address that the caller of this request can open.
std::string ResolveLink(const Request& request, const std::string& link);

} // namespace server
