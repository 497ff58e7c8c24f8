/*
 * Finds the font files, opens a weight on demand and turns characters into advances and coverage.
 * Each weight has one font object, which `Prepare` sets to the size asked for, so its pointer
 * serves only until the next call with another size. Advances are cached for each weight, while
 * coverage is made anew on each call.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL_ttf.h>

#include "engine/core/files.h"
#include "engine/core/registry.h"
#include "engine/core/utf8.h"

namespace {

constexpr std::array fileNames{"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"};
// The index of a face within the collection file, passed on when a weight is opened.
constexpr long japaneseFace = 0;
/// The typeface's own grid, on which its measures are whole numbers.
constexpr int designSize = 1000;

[[noreturn]] void FailToOpen(const std::filesystem::path& file) {
    throw std::runtime_error("Cannot read the font " + file.string() + ". Install the package fonts-noto-cjk.");
}

/// Controls, joiners, direction marks and variation selectors, for which the typeface would draw a box.
bool IsInvisible(char32_t character) {
    return utf8::IsControl(character) || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0x2028 && character <= 0x202e) || character == 0x2060 ||
           (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

} // namespace

Fonts::Fonts() : Fonts({"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk", "/usr/local/share/fonts"}) {}

Fonts::Fonts(const std::vector<std::filesystem::path>& folders) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The first folder that has the file wins, and the two weights may come from different
        // folders.
        const auto found =
            std::ranges::find_if(folders, [&](auto& folder) { return FileExists(folder / fileNames[i]); });
        if (found == folders.end()) FailToOpen(fileNames[i]);
        weights[i].file = *found / fileNames[i];
    }
    // Reached only when both files were found, so a failed search leaves no library to shut down.
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed before the library quits; left to the members' own destruction,
    // they would be closed after it.
    weights = {};
    TTF_Quit();
}

Fonts& Fonts::Instance() {
    return Shared<Fonts>();
}

void Fonts::Close::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

float Fonts::Advance(char32_t character, bool bold) {
    if (character == '\t') character = ' ';
    // A new entry starts at 0, which is what an invisible character keeps.
    const auto [entry, isNew] = weights[bold].advances.try_emplace(character);
    if (isNew && !IsInvisible(character)) {
        int advance = 0;
        TTF_GlyphMetrics32(Prepare(bold, designSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 500 on the grid of 1000 is stored as 0.5, which makes 12 pixels for text
        // of size 24.
        entry->second = static_cast<float>(advance) / designSize;
    }
    return entry->second;
}

Coverage Fonts::Rasterize(char32_t character, bool bold, int size, int strokeWidth) {
    if (IsInvisible(character) || utf8::IsWhiteSpace(character)) return {};
    TTF_Font* font = Prepare(bold, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Room is made for a glyph that reaches left of the pen or above the ascent, and for the
    // stroke: a left edge of -2 with a stroke of 3 puts the pen at x = 5.
    Coverage coverage{.penX = std::max(-left, 0) + strokeWidth,
                      .penY = std::max(TTF_FontAscent(font), top) + strokeWidth};

    // On a palette from black to white, each pixel's index is its coverage.
    TTF_SetFontOutline(font, strokeWidth);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    // The font is shared, so the outline is taken off again before any return; the next
    // measurement would otherwise include it.
    TTF_SetFontOutline(font, 0);
    if (!surface) return {};

    coverage.width = surface->w;
    coverage.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* row =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        // Rows may be padded, while `At` expects them packed: with a width of 5 and a pitch of 8,
        // the second row is read from byte 8 and stored from 5.
        coverage.values.insert(coverage.values.end(), row, row + surface->w);
    }
    return coverage;
}

TTF_Font* Fonts::Prepare(bool bold, int size) {
    Weight& weight = weights[bold];
    if (!weight.font) {
        weight.font.reset(TTF_OpenFontIndex(weight.file.c_str(), size, japaneseFace));
        if (!weight.font) FailToOpen(weight.file);
        TTF_SetFontHinting(weight.font.get(), TTF_HINTING_NONE);
    } else if (size != weight.size) {
        TTF_SetFontSize(weight.font.get(), size);
    }
    weight.size = size;
    return weight.font.get();
}
