#pragma once

#include <optional>
#include <string>

#include "story/script/story_tag_parser.h"

/// Goes through the body of a line, a character or a tag at a time. Markup passes with the character that follows it.
class StoryTypewriter final {
public:
    explicit StoryTypewriter(std::string body = {}) : currentTextData(std::move(body)) {}

    /// The whole line without its tags. The box lays this out once, so that no word jumps as it grows.
    std::string Words() const;
    /// What has been typed, markup included.
    const std::string& Typed() const { return dispText; }
    /// How many characters of the body lie behind, tags and markup included.
    int Position() const { return dispTextCount; }

    void PassMarkup();
    bool IsAtEnd() const { return offset >= currentTextData.size(); }
    bool IsAtTag() const { return !IsAtEnd() && currentTextData[offset] == '['; }
    /// Types all but the last of the characters before the next tag.
    void SkipAhead();
    char32_t TypeCharacter();
    /// None for a bracket that is never closed, which is dropped.
    std::optional<StoryCommand> ReadTag();

private:
    std::string_view Advance(std::size_t bytes);

    std::string currentTextData;
    std::string dispText;
    std::size_t offset = 0;
    int dispTextCount = 0;
    StoryTagParser tagParser;
};

/// The text without whatever stands in square brackets, and without stray ones.
std::string GetExceptTagText(std::string_view text);
