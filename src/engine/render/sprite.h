#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

class Bitmap;
class Texture;

/// The margins of a nine-slice picture that keep their size when it is stretched, in canvas units.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slice&) const = default;
};

/// A picture, cheap to copy. Its pixels are decoded when it is first drawn, so holding one costs next to nothing.
/// An empty sprite stands for a missing picture: it has no size and draws nothing.
class Sprite final {
public:
    struct Data {
        std::string name;
        std::shared_ptr<Texture> texture;
        /// In the texture's pixels, from its top left.
        Rect region;
        Vec2 size{0, 0};
        Vec2 pivot{0, 0};
        Slice slice;
    };

    Sprite() = default;
    explicit Sprite(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

    /// A downloaded PNG or JPEG, a pixel to a canvas unit. Empty when it is neither, is damaged or is too large.
    static Sprite Decode(std::string bytes, std::string name = {});
    /// Shows the pixels at that natural size.
    static Sprite FromBitmap(Bitmap pixels, Vec2 size, std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    /// Whether both are copies of one sprite.
    bool operator==(const Sprite&) const = default;

    /// The path that it was loaded by.
    const std::string& Name() const { return Get().name; }
    /// Its natural size in canvas units.
    Vec2 Size() const { return Get().size; }
    /// In canvas units from the top left.
    Vec2 Pivot() const { return Get().pivot; }
    const Slice& Slices() const { return Get().slice; }
    bool IsSliced() const { return Slices() != Slice{}; }
    /// What it covers at its natural size with the pivot at the origin, y up.
    Rect Bounds() const { return {{-Pivot().x, Pivot().y - Size().y}, {Size().x - Pivot().x, Pivot().y}}; }

private:
    friend class Painter;
    const Data& Get() const;

    std::shared_ptr<const Data> data;
};
