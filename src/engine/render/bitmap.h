#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

/// A colour already multiplied by its alpha. Filtering such colours leaves no dark fringe around a shape, and one whose
/// alpha is zero adds its light to what lies beneath.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The pixels whose centres lie in the rectangle.
    static PixelRect Of(const Rect& rect);
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap final {
public:
    /// The longest side that `Decode` accepts.
    static constexpr int maxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. Empty when it is neither, is damaged or is too large.
    static Bitmap Decode(std::string_view bytes);
    /// From four bytes to a pixel, red first, with straight alpha.
    static Bitmap FromRgba(const std::uint8_t* bytes, int width, int height);
    /// For an opaque picture: alpha is written as it is, not divided out.
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    /// The area must lie inside.
    Bitmap Cropped(PixelRect area) const;
    /// Turns every colour white and keeps the shape.
    void Whiten();
    /// The other must fit.
    void Paste(const Bitmap& other, int x, int y);

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
