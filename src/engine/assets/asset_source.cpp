/*
 * Looks up sprites in an index that is built from `sprites.tsv` on first use and kept from then
 * on. The subclass supplies the file and the pages through `Read` and `OpenPage`. Lines that do
 * not parse, or whose page is missing, are left out, so their sprites count as absent.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>
#include <array>

#include "engine/core/misses.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace {

constexpr std::string_view indexFile = "sprites.tsv";
constexpr std::size_t nameCells = 2; // the sprite's and its page's
constexpr std::size_t numberCells = 12;
constexpr float largestNumber = 1 << 16;

/// A line of the index, without its texture.
std::optional<Sprite::Data> ParseSprite(const std::vector<std::string>& cells) {
    if (cells.size() != nameCells + numberCells) return std::nullopt;
    std::array<float, numberCells> numbers{};
    for (std::size_t i = 0; i < numberCells; ++i) {
        const std::optional<float> number = ParseFloat(cells[nameCells + i]);
        if (!number || std::abs(*number) > largestNumber) return std::nullopt;
        numbers[i] = *number;
    }
    const auto [x, y, w, h, width, height, pivotX, pivotY, left, top, right, bottom] = numbers;
    // The pivot is not tested, so it may be negative and lie outside the picture.
    if (std::min({x, y, left, top, right, bottom}) < 0 || std::min({w, h, width, height}) <= 0) return std::nullopt;
    return Sprite::Data{
        .name = cells[0],
        .region = {{x, y}, {x + w, y + h}},
        .size = {width, height},
        .pivot = {pivotX, pivotY},
        .slice = {left, top, right, bottom},
    };
}

} // namespace

Sprite AssetSource::LoadSprite(std::string_view path) {
    Sprite sprite = FindSprite(path);
    if (!sprite) Misses::Report("picture", path);
    return sprite;
}

Sprite AssetSource::FindSprite(std::string_view path) {
    const auto found = Sprites().find(path);
    return found == Sprites().end() ? Sprite() : found->second;
}

std::vector<Sprite> AssetSource::LoadSprites(std::string_view prefix) {
    std::vector<Sprite> found;
    // Names with a common prefix stand together in a sorted map, so the walk can end at the first
    // that differs. An empty prefix gives them all.
    for (auto it = Sprites().lower_bound(prefix); it != Sprites().end() && it->first.starts_with(prefix); ++it) {
        found.push_back(it->second);
    }
    return found;
}

const AssetSource::SpriteIndex& AssetSource::Sprites() {
    if (sprites) return *sprites;
    // Set before reading, so that a source without an index gets an empty one and is not asked
    // again.
    sprites.emplace();
    std::map<std::string, std::shared_ptr<Texture>> pages;
    for (const std::string& line : text::SplitNonEmpty(Read(indexFile).value_or(""), "\n")) {
        const std::vector<std::string> cells = text::Split(line, "\t");
        std::optional<Sprite::Data> data = ParseSprite(cells);
        if (!data) continue;
        // A page is opened once and shared by its sprites, and a null one is remembered too.
        // `cells[1]` exists because `ParseSprite` has checked the number of cells.
        const auto [page, isNew] = pages.try_emplace(cells[1]);
        if (isNew) page->second = OpenPage(page->first);
        data->texture = page->second;
        // When a name is listed twice, the first usable line wins.
        if (data->texture) sprites->emplace(cells[0], Sprite(std::move(*data)));
    }
    return *sprites;
}
