#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

/// One of the forms in which a texture is drawn.
struct TextureForm {
    /// How often it is halved, so that a picture drawn small does not shimmer.
    int halvings = 0;
    bool white = false;

    auto operator<=>(const TextureForm&) const = default;
};

/// The pixels that sprites are cut from, or the means of getting them. Each device makes its own copy of what it draws
/// and drops it when it falls out of use, so a texture that decodes holds no pixels itself.
class Texture final {
public:
    explicit Texture(std::function<Bitmap()> decode) : decode(std::move(decode)) {}
    explicit Texture(Bitmap pixels) : kept(std::make_shared<Bitmap>(std::move(pixels))) {}
    /// From the bytes of a PNG or JPEG file.
    static std::shared_ptr<Texture> FromEncoded(std::string bytes);

    /// Never null, but empty if decoding fails.
    std::shared_ptr<const Bitmap> Pixels(TextureForm form = {}) const;

    /// Draws into a texture that was made from pixels. Only its plain form follows.
    void Paste(const Bitmap& pixels, int x, int y);
    /// Where it was pasted into, oldest first.
    const std::vector<PixelRect>& Changes() const { return changes; }

private:
    std::function<Bitmap()> decode;
    std::shared_ptr<Bitmap> kept;
    std::vector<PixelRect> changes;
};
