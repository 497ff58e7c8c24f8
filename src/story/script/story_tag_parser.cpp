/*
 * Splits a bracket tag into its main parameter and the ones after it, and turns position words
 * into numbers. Parse works at one offset and returns the distance to move on, so a caller can
 * walk through a text with it.
 */
#include "story/script/story_tag_parser.h"

#include "engine/core/number_text.h"
#include "engine/core/text.h"

std::size_t StoryTagParser::Parse(std::string_view source, std::size_t startIndex) {
    // Clearing first keeps the previous tag from showing through when this call finds none.
    Result.reset();
    if (startIndex >= source.size() || source[startIndex] != '[') return 0;
    const std::size_t end = source.find(']', startIndex);
    if (end == source.npos) return 1;

    for (const std::string& piece : text::Split(source.substr(startIndex + 1, end - startIndex - 1), ",")) {
        const std::vector<std::string> parts = text::Split(piece, "=");
        const std::string name = text::Trim(parts[0]);
        const std::string value = parts.size() > 1 ? text::Trim(parts[1]) : "";
        // The first piece becomes the main tag and the later ones its subcommands, in written
        // order.
        if (Result) {
            Result->AddSubCommand(name, value);
        } else {
            Result.emplace(name, value);
        }
    }
    // Counts both brackets: "[a=1]" at offset 0 has its end at 4 and returns 5.
    return end - startIndex + 1;
}

std::optional<float> StoryTagParser::TryParsePosition(std::string_view text) {
    constexpr std::pair<std::string_view, float> words[] = {
        {"r", DefaultRightX},         {"l", DefaultLeftX},
        {"c", DefaultCenterX},        {"dy", DefaultY},
        {"ro", DefaultOutsideRightX}, {"lo", DefaultOutsideLeftX},
        {"bo", DefaultOutsideBottom}, {"to", DefaultOutsideTop},
    };
    for (const auto& [word, position] : words) {
        if (word == text) return position;
    }
    return ParseFloat(text);
}

std::vector<std::string> StoryTagParser::ParseList(std::string_view value) {
    std::vector<std::string> pieces = text::Split(value, "&");
    for (std::string& piece : pieces) piece = text::Trim(piece);
    return pieces;
}
