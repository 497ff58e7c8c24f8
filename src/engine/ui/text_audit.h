#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds what a player should never see of the texts on the screen as it stands. Journeys look at every screen that
/// they capture; each finding is a sentence naming the texts.
namespace ui {

/// Whether it has kana or kanji.
bool HasJapanese(std::string_view text);

/// The texts in Japanese script, but for those drawn plain: what players or the server wrote, shown as they wrote it.
std::vector<std::string> JapaneseTexts();

/// Every label whose text runs out of its own box or out of what clips it, and every two that overlap, unless one is a
/// mark made to lie over things (`Overlapping`) or the later lies on a surface that covers the earlier. What a scroll
/// view cuts off along its axis is only scrolled away.
std::vector<std::string> StrayTexts();

} // namespace ui
