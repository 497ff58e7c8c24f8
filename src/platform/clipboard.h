#pragma once

#include <string>

namespace platform {

/// Puts a text on the system's clipboard. Without a display there is none, and the text is taken as copied.
bool CopyToClipboard(const std::string& text);

} // namespace platform
