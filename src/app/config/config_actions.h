#pragma once

#include <string_view>

/// Does what a settings button of that type stands for; nothing for an unknown type.
void RunConfigAction(std::string_view type);
