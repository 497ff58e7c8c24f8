/*
 * Makes a texture's pixels on request, decoding anew each time unless it was made from pixels.
 */
#include "engine/render/texture.h"

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes) {
    return std::make_shared<Texture>([bytes = std::move(bytes)] { return Bitmap::Decode(bytes); });
}

std::shared_ptr<const Bitmap> Texture::Pixels(TextureForm form) const {
    if (kept && form == TextureForm()) return kept;
    // A copy, so that halving and whitening leave the kept bitmap as it was.
    Bitmap pixels = kept ? *kept : decode();
    for (int i = 0; i < form.halvings; ++i) pixels = pixels.Halved();
    if (form.white) pixels.Whiten();
    return std::make_shared<Bitmap>(std::move(pixels));
}

void Texture::Paste(const Bitmap& pixels, int x, int y) {
    kept->Paste(pixels, x, y);
    changes.push_back({x, y, pixels.Width(), pixels.Height()});
}
