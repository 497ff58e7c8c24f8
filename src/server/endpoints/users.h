#pragma once

#include <string>

#include "server/family.h"

namespace server {

/// Stores the public profile form in the table `users`, and returns whose it is.
int SaveProfile(Context& context, const Fields& form);

/// The language that the player last reported; "ja" for a stranger.
std::string LanguageOf(Context& context, int userId);

} // namespace server
