/*
 * Draws triangles into a bitmap on the processor. BeginFrame makes an opaque black picture; Draw
 * fetches the texture in the form asked for, limits the clip to the picture and passes the
 * triangles on one by one. FillTriangle walks the rows and pixels whose centres lie inside,
 * samples the texture there and blends the result, tinted by the corner colours, into the picture.
 */
#include "engine/render/software_device.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

namespace {

using Rgba = glm::vec4;

Rgba Widen(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

/// Goes `weight` 256ths of the way, two channels to a multiplication.
Pixel Mix(Pixel from, Pixel to, std::uint32_t weight) {
    // Leaves eight free bits above each channel, so that both products fit side by side: at most
    // 255 * 256 + 128, below 65536. The weight must not exceed 256. Halfway from 0 to 255, at
    // weight 128, gives 128.
    constexpr std::uint32_t evenBytes = 0x00ff00ff;
    const auto mix = [&](int shift) {
        const std::uint32_t a = std::bit_cast<std::uint32_t>(from) >> shift & evenBytes;
        const std::uint32_t b = std::bit_cast<std::uint32_t>(to) >> shift & evenBytes;
        return ((a * (256 - weight) + b * weight + 0x00800080) >> 8 & evenBytes) << shift;
    };
    return std::bit_cast<Pixel>(mix(0) | mix(8));
}

/// Blends the four nearest pixels; those of the border go on for ever.
Pixel Sample(const Bitmap& texture, Vec2 texel) {
    // Gives the position in 256ths of a texel, counted from the centre of the first one and held
    // between the first and last centres. The texture must not be empty.
    const auto fixed = [](float position, int size) {
        return static_cast<int>(std::min(std::max(0.f, position - 0.5f), size - 1.f) * 256 + 0.5f);
    };
    const int u = fixed(texel.x, texture.Width());
    const int v = fixed(texel.y, texture.Height());
    // For texel.x = 2, u is 384: pixels 1 and 2, mixed half and half. When u falls exactly on a
    // pixel, both indices are that pixel, so the last column does not read past its row.
    const auto along = [u](const Pixel* row) { return Mix(row[u >> 8], row[(u + 255) >> 8], u & 255); };
    return Mix(along(texture.Row(v >> 8)), along(texture.Row((v + 255) >> 8)), v & 255);
}

// `left` is the share of the target that remains, out of 255. The sum is capped because additive
// light can exceed white. The target's alpha is left alone, as the picture starts opaque.
void Blend(Pixel source, Pixel tint, Pixel& target) {
    constexpr int full = 255 * 255;
    const int left = (full - source.a * tint.a + 127) / 255;
    const auto blend = [&](std::uint8_t Pixel::*channel) {
        const int sum = source.*channel * tint.*channel + target.*channel * left;
        target.*channel = static_cast<std::uint8_t>((std::min(sum, full) + 127) / 255);
    };
    blend(&Pixel::r);
    blend(&Pixel::g);
    blend(&Pixel::b);
}

using Triangle = std::array<Vertex, 3>;

/// A value that varies evenly over a triangle.
template <class Value>
struct Gradient {
    Gradient(const Triangle& corners, Value first, Value second, Value third)
        : origin(corners[0].position), base(first) {
        const Vec2 a = corners[1].position - origin;
        const Vec2 b = corners[2].position - origin;
        // Twice the signed area; the sign cancels in the divisions, so either winding works. At
        // zero the slopes become infinite or NaN, which FillTriangle tests for.
        const float area = a.x * b.y - a.y * b.x;
        perX = ((second - first) * b.y - (third - first) * a.y) / area;
        perY = ((third - first) * a.x - (second - first) * b.x) / area;
    }
    Value At(Vec2 point) const { return base + perX * (point.x - origin.x) + perY * (point.y - origin.y); }

    Vec2 origin;
    Value base;
    Value perX;
    Value perY;
};

/// The first pixel whose centre is at or past the edge. As triangles that share an edge agree on it, they leave no gap
/// and do not overlap.
int FirstPixel(float edge, int start, int length) {
    // An edge at 10.5 gives pixel 10, one at 10.6 gives 11. The same number serves as the start of
    // one triangle and the exclusive end of its neighbour. The result stays within the clip.
    return static_cast<int>(std::min<float>(std::max<float>(start, std::ceil(edge - 0.5f)), start + length));
}

float Crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void FillTriangle(Triangle corners, const Bitmap* texture, PixelRect clip, Bitmap& picture) {
    // Sorted by height, the longest side in y runs from top to bottom and the other two meet at
    // the middle corner.
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const auto& [top, middle, bottom] = corners;
    const Gradient texel(corners, top.texel, middle.texel, bottom.texel);
    const Gradient shade(corners, Widen(top.color), Widen(middle.color), Widen(bottom.color));
    if (!std::isfinite(shade.perX.a + shade.perY.a)) return; // it has no area
    const bool shaded = top.color != middle.color || top.color != bottom.color;

    const int endRow = FirstPixel(bottom.position.y, clip.y, clip.height);
    for (int y = FirstPixel(top.position.y, clip.y, clip.height); y < endRow; ++y) {
        const float level = y + 0.5f;
        const float longSide = Crossing(top.position, bottom.position, level);
        // A level side is never divided by: rows above the middle corner use the upper side, the
        // others the lower, and the one chosen always has some height there.
        const float shortSide = level < middle.position.y ? Crossing(top.position, middle.position, level)
                                                          : Crossing(middle.position, bottom.position, level);
        const int end = FirstPixel(std::max(longSide, shortSide), clip.x, clip.width);
        Pixel* row = picture.Row(y);
        for (int x = FirstPixel(std::min(longSide, shortSide), clip.x, clip.width); x < end; ++x) {
            const Vec2 center(x + 0.5f, level);
            const Pixel source = texture ? Sample(*texture, texel.At(center)) : Pixel{255, 255, 255, 255};
            if (source == Pixel()) continue;
            // Adding a half rounds to the nearest value, and clamping comes before the narrowing
            // to bytes, which would not hold a value outside 0 to 255.
            const auto tint = [&] { return glm::u8vec4(glm::clamp(shade.At(center) + 0.5f, 0.f, 255.f)); };
            Blend(source, shaded ? std::bit_cast<Pixel>(tint()) : top.color, row[x]);
        }
    }
}

} // namespace

void SoftwareDevice::BeginFrame(int width, int height) {
    picture = Bitmap(width, height, {0, 0, 0, 255});
}

void SoftwareDevice::Draw(const DrawCall& call) {
    const Bitmap* texture = call.texture ? textures.Get(call.texture, call.form, std::identity()).get() : nullptr;
    if (texture && texture->IsEmpty()) return;
    // Pixels are written without a bounds check, so the clip has to be cut to the picture first.
    const Rect asked{Vec2(call.clip.x, call.clip.y),
                     Vec2(call.clip.x + call.clip.width, call.clip.y + call.clip.height)};
    const PixelRect clip = PixelRect::Of(asked.Intersection({{0, 0}, Vec2(picture.Width(), picture.Height())}));

    const auto corner = [&](std::size_t i) {
        Vertex vertex = call.vertices[call.indices[i]];
        // Texels arrive at full size, while this bitmap is already reduced: at two halvings texel
        // 40 is read at 10.
        vertex.texel /= 1 << call.form.halvings;
        return vertex;
    };
    for (std::size_t i = 0; i + 2 < call.indices.size(); i += 3) {
        FillTriangle({corner(i), corner(i + 1), corner(i + 2)}, texture, clip, picture);
    }
}
