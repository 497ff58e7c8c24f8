#pragma once

#include <string>

#include "server/family.h"

namespace server {

/// Stores the public profile form in the table `users`, and returns whose it is.
int SaveProfile(Context& context, const Fields& form);

/// The language of the player whom the request names. A request that gives it (`user_language`) is believed, and
/// teaches it for the requests that do not; else it is the one that the player last gave, or the request's `lang`.
std::string LanguageOf(Context& context, const Fields& request);

} // namespace server
