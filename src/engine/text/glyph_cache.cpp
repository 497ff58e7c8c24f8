#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/registry.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace {

/// Characters are rasterised on a grid of half pixels. Rows are then merged in pairs, while the columns are kept, so
/// that a character stays sharp wherever between two pixels its pen stands.
constexpr int fineness = 2;
/// Larger text is stretched.
constexpr float largestSize = 160;

/// The blank edge that filtering needs, in pixels.
constexpr int margin = 1;

int FloorToPixel(int fine) {
    return (fine >= 0 ? fine : fine - fineness + 1) / fineness;
}

/// The whole pixels around the ink, from the pen with y down.
PixelRect InkBounds(const Coverage& coverage) {
    glm::ivec2 min(coverage.width, coverage.height);
    glm::ivec2 max(-1);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (coverage.values[y * coverage.width + x] == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};
    const int left = FloorToPixel(min.x - coverage.penX - 1) - margin;
    const int top = FloorToPixel(min.y - coverage.penY) - margin;
    return {left, top, FloorToPixel(max.x - coverage.penX) + 1 + margin - left,
            FloorToPixel(max.y - coverage.penY) + 1 + margin - top};
}

} // namespace

GlyphCache& GlyphCache::Instance() {
    return Shared<GlyphCache>();
}

const GlyphImage& GlyphCache::Get(char32_t character, bool bold, float size, float outline) {
    const float fine = fineness * std::min(1.f, largestSize / size);
    const int fineSize = std::max(1, static_cast<int>(size * fine + 0.5f));
    const int fineOutline = outline > 0 ? std::clamp(static_cast<int>(outline * fine + 0.5f), 1, fineSize / 4 + 1) : 0;
    const std::uint64_t key = std::uint64_t{character} << 32 | fineSize << 16 | fineOutline << 1 | bold;
    if (const auto found = images.find(key); found != images.end()) return found->second;
    GlyphImage image = Rasterize(character, bold, fineSize, fineOutline);
    return images[key] = std::move(image);
}

GlyphImage GlyphCache::Rasterize(char32_t character, bool bold, int fineSize, int fineOutline) {
    Fonts& fonts = Fonts::Instance();
    const Coverage body = fonts.Rasterize(character, bold, fineSize);
    const Coverage stroke = fineOutline > 0 ? fonts.Rasterize(character, bold, fineSize, fineOutline) : Coverage();
    const PixelRect ink = InkBounds(fineOutline > 0 ? stroke : body);
    Bitmap picture(ink.width * fineness, ink.height);
    if (picture.IsEmpty() || std::max(picture.Width(), picture.Height()) > pageSide) return {};

    const auto covered = [&](int x, int y) { return std::min(body.At(x, y) + stroke.At(x, y), 255); };
    for (int row = 0; row < picture.Height(); ++row) {
        for (int column = 0; column < picture.Width(); ++column) {
            const int x = ink.x * fineness + column;
            const int y = (ink.y + row) * fineness;
            const int sum = covered(x, y) + covered(x + 1, y) + covered(x, y + 1) + covered(x + 1, y + 1);
            const auto value = static_cast<std::uint8_t>(sum / 4);
            picture.Row(row)[column] = {value, value, value, value};
        }
    }

    const Rect texels = Pack(picture);
    // Each texel is the mean of its column and the next, so it stands half a column further right.
    const Vec2 bottomLeft(ink.x + 0.5f / fineness, -(ink.y + ink.height));
    const float perPixel = static_cast<float>(fineness) / fineSize;
    return {page, texels, {bottomLeft * perPixel, (bottomLeft + Vec2(ink.width, ink.height)) * perPixel}};
}

Rect GlyphCache::Pack(const Bitmap& picture) {
    if (cursor.x + picture.Width() > pageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + picture.Height() > pageSide) {
        if (pageCount++ % mostPages == 0) images.clear();
        page = std::make_shared<Texture>(Bitmap(pageSide, pageSide));
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const Vec2 corner(cursor);
    page->Paste(picture, cursor.x, cursor.y);
    cursor.x += picture.Width();
    shelfHeight = std::max(shelfHeight, picture.Height());
    return {corner, corner + Vec2(picture.Width(), picture.Height())};
}
