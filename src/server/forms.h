#pragma once

#include <string>
#include <string_view>

#include "server/fields.h"

namespace server {

/// Undoes the escapes of a URL's path (`plusIsSpace` false) or of its query and a plain form (true). A "%" that is not
/// followed by two hexadecimal digits stands for itself.
std::string DecodeUrl(std::string_view text, bool plusIsSpace);

/// Sets the fields of a query or a plain form, in their order: "a=1&b=&c" gives a "1", b and c "".
void ReadQuery(std::string_view query, Fields& fields);

/// Sets the fields of a "multipart/form-data" body, files as the other values; `contentType` names the boundary.
/// Throws a `Refusal` for a body that does not follow it, or that has more than `maxParts` parts.
void ReadMultipart(std::string_view body, std::string_view contentType, Fields& fields, std::size_t maxParts);

} // namespace server
