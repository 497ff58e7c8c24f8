/*
 * Builds sprites that show a whole picture, from encoded bytes or from ready pixels. Both ways end
 * in one helper, which puts the pivot in the centre; a picture without pixels becomes the empty
 * sprite, whose getters read a shared blank record.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace {

Sprite Whole(std::shared_ptr<Texture> texture, Vec2 pixels, Vec2 size, std::string name) {
    if (pixels.x == 0 || pixels.y == 0) return {};
    return Sprite({std::move(name), std::move(texture), {{0, 0}, pixels}, size, size / 2.f});
}

} // namespace

Sprite Sprite::Decode(std::string bytes, std::string name) {
    // Decoded now to find any damage, but kept as the far smaller file.
    const Bitmap decoded = Bitmap::Decode(bytes);
    const Vec2 size(decoded.Width(), decoded.Height());
    return Whole(Texture::FromEncoded(std::move(bytes)), size, size, std::move(name));
}

Sprite Sprite::FromBitmap(Bitmap pixels, Vec2 size, std::string name) {
    // Read before `pixels` is moved into the texture.
    const Vec2 extent(pixels.Width(), pixels.Height());
    return Whole(std::make_shared<Texture>(std::move(pixels)), extent, size, std::move(name));
}

const Sprite::Data& Sprite::Get() const {
    static const Data none;
    return data ? *data : none;
}
