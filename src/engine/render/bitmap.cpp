/*
 * Turns PNG and JPEG data into bitmaps with premultiplied alpha, and encodes and edits such
 * bitmaps. `Decode` reads the size from the header first and refuses other formats and sides above
 * `maxSide`; only then does SDL_image decode the picture, which is converted to RGBA and
 * premultiplied. Failure shows as an empty bitmap, or as an empty string from `EncodePng`.
 * `Cropped` and `Paste` copy whole rows without checking bounds, so the caller must keep the area
 * inside.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL2/SDL_image.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8";

// Bytes past the end are left out, so truncated data gives a smaller number, or 0, instead of a
// read out of bounds. The bytes 01 02 give 258.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::optional<std::uint32_t> LongerSideOfJpeg(std::string_view bytes) {
    // Walks from segment to segment; each opens with 0xff and a marker byte. Past the end
    // `BigEndian` gives 0, which ends the loop.
    for (std::size_t at = jpegSignature.size(); BigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2; // baseline, extended or progressive
        // After the marker come two bytes of length and one of precision, then the height at 5 and
        // the width at 7.
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool isTableOrNote = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
        if (!isTableOrNote) break;
        // The length counts its own two bytes but not the marker's two: a length of 16 at offset 2
        // leads to 20.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Read from the header, because the decoders allocate whatever a file asks for.
std::optional<std::uint32_t> LongerSide(std::string_view bytes) {
    if (bytes.starts_with(jpegSignature)) return LongerSideOfJpeg(bytes);
    // The signature takes 8 bytes and the chunk's length 4, so the header's name must stand at 12,
    // with width and height behind it.
    if (!bytes.starts_with(pngSignature) || bytes.find("IHDR") != 12) return std::nullopt;
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

/// The pixels must be clear beforehand.
void Premultiply(const std::uint8_t* straight, Pixel* into, int count) {
    for (int i = 0; i < count; ++i, straight += sizeof(Pixel)) {
        const std::uint8_t alpha = straight[3];
        if (alpha == 0) continue; // as much of an atlas is
        // Adding 127 rounds to the nearest value; a channel of 255 becomes exactly the alpha.
        const auto scale = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        into[i] = {scale(straight[0]), scale(straight[1]), scale(straight[2]), alpha};
    }
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes, and takes a smaller one for a
    // failure.
    return count;
}

} // namespace

Pixel Pixel::Of(Color color) {
    // A NaN fails the comparison and becomes 0 like a negative value, so the cast to a byte stays
    // in range.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0; };
    const auto byte = [&](float value) { return static_cast<std::uint8_t>(unit(value) * unit(color.a) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

PixelRect PixelRect::Of(const Rect& rect) {
    // A pixel belongs to the rectangle if its centre does: from 0.4 to 2.6 covers pixels 0, 1 and
    // 2. A centre right on a shared edge goes to the rectangle that begins there, so neighbours
    // never overlap.
    const glm::ivec2 from(glm::ceil(rect.min - 0.5f));
    const glm::ivec2 to(glm::ceil(rect.max - 0.5f));
    return rect.IsEmpty() ? PixelRect() : PixelRect{from.x, from.y, to.x - from.x, to.y - from.y};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const std::optional<std::uint32_t> side = LongerSide(bytes);
    if (!side || *side > maxSide) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the stream, even when it fails.
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface ? FromRgba(static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h) : Bitmap();
}

Bitmap Bitmap::FromRgba(const std::uint8_t* bytes, int width, int height) {
    Bitmap bitmap(width, height);
    Premultiply(bytes, bitmap.pixels.data(), width * height);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    SDL_RWops stream{.write = AppendToString};
    stream.hidden.unknown.data1 = &png;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // The stream lives on the stack and has no close function, hence SDL_FALSE. Colours are
    // written as stored, still premultiplied.
    return !IsEmpty() && surface && IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) == 0 ? png : std::string();
}

Bitmap Bitmap::Halved() const {
    // Odd sides round up, and the last row or column is then averaged with itself: a width of 5
    // gives 3, the last from column 4 alone.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Adding 2 rounds to the nearest: a sum of 6 gives 2. As colours are
                // premultiplied, clear pixels add no tint.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.Row(y)[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(Row(area.y + y) + area.x, area.width, part.Row(y));
    return part;
}

void Bitmap::Whiten() {
    // With premultiplied alpha, white has the alpha in every channel.
    for (Pixel& pixel : pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) std::copy_n(other.Row(row), other.width, Row(y + row) + x);
}
