#pragma once

#include <string>

#include "server/family.h"

namespace server {

/// Makes the published bundles those of the built content: a changed one gets the next version, and one that is gone
/// is withdrawn. Returns a line for each change.
std::string PublishBuiltBundles(Context& context);

bool HasBundles(Context& context);

} // namespace server
