/*
 * Turns what a node draws (sprites, rectangles, triangles and text) into textured triangles in
 * screen pixels and hands them to the batch. Begin comes first for each node: it sets the
 * transform, tint and inherited clip that the later calls share. Both DrawSprite forms go through
 * DrawMapped, which drops what cannot be seen and lets a SpriteMesh choose the texture's form and
 * cut the picture into cells or a sector. Text takes its glyph pictures from the glyph cache and
 * is laid down in passes, from shadow to face.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/aspect_camera.h"
#include "engine/render/batch.h"
#include "engine/scene/draw_order.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace {

/// Filtering blends two texels each way, so it starts to skip some when a pixel spans much more than that.
constexpr float mostTexelsPerPixel = 2.5f;
// Ends the loop in Halvings, so the smallest copy used is a quarter as wide and high.
constexpr int mostHalvings = 2;

// With alpha at zero the premultiplied colour is added and nothing of the target is taken away, so
// additive drawing needs no blend mode of its own and can share a batch with the rest.
Pixel Ink(Color color, Blend blend) {
    Pixel pixel = Pixel::Of(color);
    if (blend == Blend::Additive) pixel.a = 0;
    return pixel;
}

// Takes the lengths of the axes, so that rotation and mirroring do not affect the result.
Vec2 Scale(const Transform& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

// The shift keeps the centre in place: with flipX and a centre at x = 10, x = 4 becomes -4 + 20 =
// 16.
Transform Mirror(const SpriteStyle& style, Vec2 center) {
    const Vec2 sign(style.flipX ? -1 : 1, style.flipY ? -1 : 1);
    return {{sign.x, 0}, {0, sign.y}, center - center * sign};
}

/// The part of the rectangle that a straight fill shows.
Rect Filled(Rect rect, Fill fill, float amount) {
    // An amount of 0.25 on a width of 200 hides 150. Amounts above 1 hide nothing, and the radial
    // fills match no case below, so their rectangle comes back whole.
    const Vec2 hidden = rect.Size() * (1 - std::min(amount, 1.f));
    if (fill == Fill::FromLeft) rect.max.x -= hidden.x;
    if (fill == Fill::FromRight) rect.min.x += hidden.x;
    if (fill == Fill::FromBottom) rect.max.y -= hidden.y;
    if (fill == Fill::FromTop) rect.min.y += hidden.y;
    return rect;
}

/// One sprite on its way to the batch.
struct SpriteMesh {
    // These are references, so a mesh must not outlive the DrawMapped call that builds it.
    const Sprite::Data& sprite;
    const Rect& rect;
    const Transform& mapping;
    const SpriteStyle& style;

    void AddTo(Batch& batch, bool white, Pixel color) const {
        const TextureForm form{Halvings(), white};
        // A halved texel at the border takes in the sprite's neighbours on the page.
        const Vec2 inset = glm::min(Vec2(((1 << form.halvings) - 1) * 0.75f), sprite.region.Size() / 2.f);
        // The inset is 0.75 texels at one halving and 2.25 at two. Its limit of half the region
        // keeps a tiny sprite's rectangle from turning inside out.
        const Rect texels{sprite.region.min + inset, sprite.region.max - inset};
        // A radial fill that is complete takes the other branch, where the whole rectangle is
        // shown. A partial one stretches the picture plainly, without regard to slices.
        if (style.fillAmount < 1 && (style.fill == Fill::Clockwise || style.fill == Fill::Anticlockwise)) {
            AddSector(batch, form, texels, color);
        } else {
            AddCells(batch, form, texels, color);
        }
    }

    /// What the margins are scaled by: alike both ways, so that round corners stay round.
    float MarginScale() const {
        // Margins of 40 and 40 in a width of 60 leave room for a scale of 0.75, which then holds
        // for the height too. A pair of zero margins divides to infinity and so sets no limit.
        const Slice& slice = sprite.slice;
        const Vec2 room = rect.Size() / Vec2(slice.left + slice.right, slice.top + slice.bottom);
        return std::min({style.sliceScale, room.x, room.y});
    }

    // A region 400 texels wide drawn over 100 pixels has a density of 4: above 2.5 but not above
    // 5, so it is halved once. The smaller density decides, so that a picture squeezed in one
    // direction is not blurred in the other.
    int Halvings() const {
        // A nine-slice is judged by the scale of its margins, since its middle may be stretched to
        // any size.
        const Vec2 drawnSize = sprite.slice == Slice() ? rect.Size() : sprite.size * MarginScale();
        const Vec2 density = sprite.region.Size() / (drawnSize * Scale(mapping));
        int halvings = 0;
        while (halvings < mostHalvings && std::min(density.x, density.y) > mostTexelsPerPixel * (1 << halvings)) {
            ++halvings;
        }
        return halvings;
    }

    // Draws the picture as one cell, or as nine when it has slices. The fill cuts each cell along
    // with its texels, so what remains keeps its scale.
    void AddCells(Batch& batch, TextureForm form, const Rect& texels, Pixel color) const {
        const Rect shown = Filled(rect, style.fill, style.fillAmount);
        const auto addCell = [&](const Rect& cell, const Rect& source) {
            const Rect cut = cell.Intersection(shown);
            if (cut.IsEmpty()) return;
            const auto texelAt = [&](float x, float y) {
                // Texels run down while the node's y runs up, hence the distance from the cell's
                // top. In a cell 100 wide over 64 texels, a cut at 25 reads texel 16.
                return source.min + source.Size() * Vec2(x - cell.min.x, cell.max.y - y) / cell.Size();
            };
            const Rect cutTexels{texelAt(cut.min.x, cut.max.y), texelAt(cut.max.x, cut.min.y)};
            batch.AddQuad(sprite.texture, form, mapping, cut, cutTexels, color);
        };
        if (sprite.slice == Slice()) return addCell(rect, texels);

        const auto [left, top, right, bottom] = sprite.slice;
        const float scale = MarginScale();
        // Margins are measured in units of the sprite's size; this converts them to texels, which
        // differ when the page holds the picture at another resolution.
        const Vec2 density = texels.Size() / sprite.size;
        // The y values run from the top down to match v, so row 0 is the top of both and y[row +
        // 1] is the lower edge of a cell.
        const std::array x{rect.min.x, rect.min.x + left * scale, rect.max.x - right * scale, rect.max.x};
        const std::array y{rect.max.y, rect.max.y - top * scale, rect.min.y + bottom * scale, rect.min.y};
        const std::array u{texels.min.x, texels.min.x + left * density.x, texels.max.x - right * density.x,
                           texels.max.x};
        const std::array v{texels.min.y, texels.min.y + top * density.y, texels.max.y - bottom * density.y,
                           texels.max.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                addCell({{x[column], y[row + 1]}, {x[column + 1], y[row]}},
                        {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
            }
        }
    }

    // Draws a fan of triangles about the centre, whose outer points run along the border of the
    // rectangle.
    void AddSector(Batch& batch, TextureForm form, const Rect& texels, Pixel color) const {
        const auto corner = [&](Vec2 offset) {
            return Vertex{mapping * (rect.Center() + offset * rect.Size()),
                          texels.Center() + offset * Vec2(1, -1) * texels.Size(), color};
        };
        // Finds the border point at that share of a turn. At 0 the direction is (0, 1) and the
        // offset (0, 0.5), the middle of the top; at 1/8 clockwise it is (0.5, 0.5), the top right
        // corner.
        const auto rim = [&](float turns) {
            const float angle = turns * 2 * std::numbers::pi_v<float> * (style.fill == Fill::Clockwise ? 1 : -1);
            const Vec2 direction(std::sin(angle), std::cos(angle));
            return corner(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        };
        // Each step ends on a corner of the rectangle or in the middle of a side.
        constexpr float step = 1.f / 8;
        // A fill of 0.3 gives three triangles, from 0 to 0.125, to 0.25 and to 0.3. The shorter
        // last one still follows the border, because its ends lie on the same side.
        for (float turns = 0; turns < style.fillAmount; turns += step) {
            const std::array triangle{corner({0, 0}), rim(turns), rim(std::min(turns + step, style.fillAmount))};
            batch.Add(sprite.texture, form, triangle);
        }
    }
};

/// Text at its own size is rasterised exactly. Scaled text takes the next of a few larger sizes, so that a tween does
/// not fill the cache with one size per frame.
float RasterZoom(float zoom) {
    // A zoom of 1.2 is 0.53 steps up, or 0.38 after the slack, and so takes the next step, 1.41.
    // The slack keeps zooms up to about 1.05 at exactly 1.
    constexpr float stepsPerDoubling = 2;
    constexpr float slack = 0.15f; // of a step
    constexpr float smallest = 0.5f;
    return std::exp2(std::ceil(std::log2(std::max(zoom, smallest)) * stepsPerDoubling - slack) / stepsPerDoubling);
}

} // namespace

Painter::Painter(Batch& batch, const AspectCamera& viewport) : batch(batch), canvasToPixels(viewport.ToScreen()) {}

void Painter::Begin(const PlacedNode& placed) {
    toPixels = canvasToPixels * placed.toCanvas;
    tint = (placed.node ? placed.node->color : Color()) * Color().WithAlpha(placed.alpha);
    inheritedClip = placed.clip.IsEmpty() ? Rect() : canvasToPixels.Bounds(placed.clip);
    batch.SetClip(inheritedClip);
}

// Intersects with the inherited clip and not with the last one set, which is how a new clip
// replaces the old. Under a rotation the clip is the upright box around the turned rectangle.
void Painter::SetClip(const Rect& rect) {
    batch.SetClip(rect.IsEmpty() ? Rect() : inheritedClip.Intersection(toPixels.Bounds(rect)));
}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = Scale(toPixels);
    return std::max(scale.x, scale.y);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) {
    DrawMapped(sprite, rect, toPixels * Mirror(style, rect.Center()), style);
}

// The mirror acts first, about the sprite's origin, and the placement then moves the mirrored
// picture.
void Painter::DrawSprite(const Sprite& sprite, const Transform& placement, const SpriteStyle& style) {
    DrawMapped(sprite, sprite.Bounds(), toPixels * placement * Mirror(style, {0, 0}), style);
}

void Painter::DrawMapped(const Sprite& sprite, const Rect& rect, const Transform& mapping, const SpriteStyle& style) {
    const Color color = tint * style.tint;
    // The fill test is written as a negation so that NaN is turned away as well.
    if (!sprite || rect.IsEmpty() || color.a <= 0 || !(style.fillAmount > 0)) return;
    if (!batch.Shows(mapping.Bounds(rect))) return;
    const SpriteMesh mesh{sprite.Get(), rect, mapping, style};
    mesh.AddTo(batch, false, Ink(color, style.blend));
    // The flash is a second, white copy over the first. At 0.5 on an opaque sprite it covers half,
    // which brings each colour halfway to white.
    if (style.flash > 0) mesh.AddTo(batch, true, Ink(Color().WithAlpha(color.a * style.flash), style.blend));
}

void Painter::FillRect(const Rect& rect, Color color, Blend blend) {
    const Pixel ink = Ink(tint * color, blend);
    // Compares the whole pixel and not just its alpha, since an additive ink has alpha 0 and still
    // gives light.
    if (!rect.IsEmpty() && ink != Pixel()) batch.AddQuad(nullptr, {}, toPixels, rect, {}, ink);
}

// Every index must lie within the vertices, as none is checked. One or two left over at the end
// are ignored.
void Painter::DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices,
                            std::span<const std::uint16_t> indices) {
    const Sprite::Data& data = sprite.Get();
    const auto corner = [&](std::size_t i) {
        const MeshVertex& vertex = vertices[indices[i]];
        return Vertex{toPixels * vertex.position, data.region.min + vertex.uv * data.region.Size(),
                      Pixel::Of(tint * vertex.color)};
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        batch.Add(data.texture, {}, std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, int revealed) {
    const TextStyle& style = text.Style();
    const float screenScale = canvasToPixels.xAxis.x;
    const float zoom = PixelsPerUnit() / screenScale;
    const float rasterScale = screenScale * RasterZoom(zoom);
    // On whole pixels the level strokes of still, upright text stay crisp.
    const bool snaps = toPixels.xAxis.y == 0 && std::abs(zoom - 1) < 0.001f;
    GlyphCache& cache = GlyphCache::Instance();

    const auto drawPass = [&](Vec2 offset, float outline, std::optional<Color> color) {
        const Pixel ink = Pixel::Of(tint * color.value_or(Color()));
        for (const TextLayout::Line& line : text.Lines()) {
            // Widens the line's box by one font size each way, to allow for shadows, outlines and
            // strokes that reach past it before the line is skipped as out of view.
            const Vec2 reach(text.FontSize());
            const Rect around{topLeft + line.bounds.min - reach, topLeft + line.bounds.max + reach};
            if (!batch.Shows(toPixels.Bounds(around))) continue;
            for (int i = line.begin; i < std::min(line.end, revealed); ++i) {
                const TextLayout::Glyph& glyph = text.Glyphs()[i];
                const GlyphImage& image =
                    cache.Get(glyph.character, glyph.bold, glyph.size * rasterScale, outline * rasterScale);
                if (!image.page) continue;
                // The glyph's picture is measured in units of its font size, so the axes are
                // scaled by that size and the picture's raster resolution does not affect how
                // large it appears.
                Transform mapping{toPixels.xAxis * glyph.size, toPixels.yAxis * glyph.size,
                                  toPixels * (topLeft + offset + glyph.position)};
                if (snaps) mapping.origin.y = std::round(mapping.origin.y);
                batch.AddQuad(image.page, {}, mapping, image.bounds, image.texels,
                              color ? ink : Pixel::Of(tint * glyph.color));
            }
        }
    };
    if (tint.a <= 0 || !(zoom > 0)) return;
    // Each pass covers the whole text before the next begins, so one letter's outline does not lie
    // over its neighbour's face. The shadow takes the outline's width, to match the outlined
    // shape.
    if (style.shadowColor.a > 0) drawPass(style.shadowOffset, style.outlineWidth, style.shadowColor);
    if (style.outlineWidth > 0) drawPass({0, 0}, style.outlineWidth, style.outlineColor);
    drawPass({0, 0}, 0, std::nullopt);
}
