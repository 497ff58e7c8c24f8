#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the bracket tags of a story's text: "[name=value,name=value]". There is no quoting, and no input is an error.
class StoryTagParser final {
public:
    struct TagParameter {
        std::string Tag;
        /// Empty when there is no "=".
        std::string Parameter;
    };

    struct StoryCommand {
        StoryCommand(std::string tag, std::string parameter) : MainTag{std::move(tag), std::move(parameter)} {}

        void AddSubCommand(std::string tag, std::string parameter) {
            SubCommands.push_back({std::move(tag), std::move(parameter)});
        }
        bool HasSubCommands() const { return !SubCommands.empty(); }

        TagParameter MainTag;
        std::vector<TagParameter> SubCommands;
    };

    // Places on the stage, in world units.
    static constexpr float DefaultRightX = 1.63f;
    static constexpr float DefaultLeftX = -1.63f;
    static constexpr float DefaultCenterX = 0;
    static constexpr float DefaultY = -2.8f;
    static constexpr float DefaultOutsideRightX = 6;
    static constexpr float DefaultOutsideLeftX = -6;
    static constexpr float DefaultOutsideBottom = -9;
    static constexpr float DefaultOutsideTop = 20;
    static constexpr float DefaultScaleCenter = 1;
    static constexpr float DefaultScaleLeftOrRight = 0.8f;

    /// Reads the tag that starts there into `Result`, and returns how many bytes to pass over: 0 when none starts
    /// there, and 1 for a "[" that is never closed. Neither of these leaves a result.
    std::size_t Parse(std::string_view source, std::size_t startIndex);

    /// A position word or a number.
    static std::optional<float> TryParsePosition(std::string_view text);
    static float ParsePosition(std::string_view text) { return TryParsePosition(text).value_or(0); }
    /// The trimmed pieces of a value such as "yes & no".
    static std::vector<std::string> ParseList(std::string_view value);

    std::optional<StoryCommand> Result;
};

using StoryCommand = StoryTagParser::StoryCommand;
