#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/master/text.h"

/// The keys of a query or the fields of a form, in order. A value is a text or a number: `{{"page", 2}, {"lang",
/// lang}}`.
using RequestFields = std::vector<std::pair<std::string, TextArgument>>;

/// Adds keys to an address, which may have a query already. The values are percent-encoded.
std::string WithQuery(std::string url, const RequestFields& keys);
