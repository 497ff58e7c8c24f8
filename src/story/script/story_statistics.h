#pragma once

#include <string>

/// A story's text with each "[log=…]" marker of `story_assets::statistics` replaced by the player's own figure, as
/// the story player types it and as a preview of the story shows it.
std::string WithPlayStatistics(std::string body);
