#pragma once

#include <span>
#include <string>
#include <vector>

class ContentCheck;
struct StoryMaster;

/// Reads one story as the player would, in both languages. Returns what is wrong with each line, or the empty text.
std::vector<std::string> CheckScript(ContentCheck& check, std::span<const StoryMaster* const> lines);
