#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/geometry.h"

class Bitmap;
class Texture;

/// A character's white picture on a page of the cache.
struct GlyphImage {
    /// Null for a blank.
    std::shared_ptr<Texture> page;
    Rect texels;
    /// From the pen, y up, in multiples of the text's size.
    Rect bounds;
};

/// The characters drawn so far, packed on shared pages: a text made of known characters costs no rasterising and no
/// upload. When the last page is full the cache starts afresh.
class GlyphCache final {
public:
    static constexpr int pageSide = 1024;
    static constexpr int mostPages = 4;

    static GlyphCache& Instance();

    /// Size and outline are in pixels; with an outline the picture is the character grown by that much. The result is
    /// good until the next call.
    const GlyphImage& Get(char32_t character, bool bold, float size, float outline);

private:
    GlyphImage Rasterize(char32_t character, bool bold, int fineSize, int fineOutline);
    /// Puts it on the page being filled, and tells where.
    Rect Pack(const Bitmap& picture);

    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};
