/*
 * Steps through the raw body of a line, adding what is typed to the shown text. Each step moves
 * through Advance, which keeps the byte offset and the character count together; tags move both
 * but are not typed. Callers pass markup first, then test for the end or a tag, then type a
 * character, as Words does on a copy.
 */
#include "story/player/story_typewriter.h"

#include <algorithm>

#include "engine/core/utf8.h"

std::string StoryTypewriter::Words() const {
    StoryTypewriter reader(currentTextData);
    for (reader.PassMarkup(); !reader.IsAtEnd(); reader.PassMarkup()) {
        if (reader.IsAtTag()) {
            reader.ReadTag();
        } else {
            reader.TypeCharacter();
        }
    }
    return reader.dispText;
}

void StoryTypewriter::PassMarkup() {
    while (!IsAtEnd() && currentTextData[offset] == '<') {
        const std::size_t close = currentTextData.find('>', offset);
        // A '<' that is never closed stays where it is, to be typed as an ordinary character.
        if (close == std::string::npos) return;
        dispText += Advance(close + 1 - offset);
    }
}

void StoryTypewriter::SkipAhead() {
    const std::size_t stop = std::min(currentTextData.find('[', offset), currentTextData.size());
    // With "abc[" ahead this types "ab" and leaves "c" for TypeCharacter. With one character or
    // none before the tag, nothing is typed.
    const std::size_t last = utf8::Previous(currentTextData, stop);
    if (last > offset) dispText += Advance(last - offset);
}

char32_t StoryTypewriter::TypeCharacter() {
    std::size_t end = offset;
    const char32_t character = utf8::Next(currentTextData, end);
    dispText += Advance(end - offset);
    return character;
}

std::optional<StoryCommand> StoryTypewriter::ReadTag() {
    Advance(tagParser.Parse(currentTextData, offset));
    return tagParser.Result;
}

std::string_view StoryTypewriter::Advance(std::size_t bytes) {
    const std::string_view passed = std::string_view(currentTextData).substr(offset, bytes);
    offset += passed.size();
    dispTextCount += utf8::Count(passed);
    return passed;
}

std::string GetExceptTagText(std::string_view text) {
    std::string words;
    bool isInTag = false;
    // Going byte by byte is enough, as no byte of a longer UTF-8 character equals a bracket.
    // "a[b]c]" gives "ac".
    for (const char byte : text) {
        if (byte == '[' || byte == ']') {
            isInTag = byte == '[';
        } else if (!isInTag) {
            words += byte;
        }
    }
    return words;
}
