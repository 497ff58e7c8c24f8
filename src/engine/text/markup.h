#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

/// The characters of a text, each with the size, weight and colour that the style and the tags around it give; they are
/// not measured or placed yet. A tag that is unknown, malformed or closes nothing is ordinary text, and one left open
/// lasts to the end.
std::vector<TextLayout::Glyph> ParseMarkup(std::string_view text, const TextStyle& style);

/// The text as it reads, without its tags.
std::string StripMarkup(std::string_view text);
