#pragma once

#include <array>
#include <string_view>

/// What the names in a script stand for, as both the story player and the content check need to know.
namespace story_assets {

inline constexpr std::string_view blackBackground = "black";
inline constexpr std::string_view noEffect = "none";

/// The folder of content/figures that holds an actor's figure.
inline std::string_view FigureFolder(std::string_view file) {
    if (file.starts_with("servant_")) return "servant";
    return file.starts_with("enemy_") || file.starts_with("boss_") ? "enemy_stage" : "chara_story";
}

/// How many buttons the choice panel of that name has; 0 when there is no such panel.
inline int ChoiceCount(std::string_view panel) {
    return panel == "StorySelectPanel2" ? 2 : panel == "StorySelectPanel3" ? 3 : 0;
}

/// What "[log=…]" takes. In capitals, each is a kind of play statistic.
inline constexpr std::array<std::string_view, 7> statistics{"prestage",     "ball_normal",   "coin",         "skill",
                                                            "enemy_normal", "boss_bonus_01", "boss_bonus_02"};

} // namespace story_assets
