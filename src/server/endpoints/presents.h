#pragma once

#include <string>

#include "server/family.h"

namespace server {

/// What a present holds.
struct PresentContents {
    std::string type;
    int arg = 0;
    int count = 0;
};

/// Reads the fields `type`, `id` and `count`.
PresentContents ReadPresentContents(const Fields& fields);

/// Puts a present that never expires into one player's box.
void GivePresent(Context& context, int userId, const PresentContents& contents, const std::string& text);

} // namespace server
