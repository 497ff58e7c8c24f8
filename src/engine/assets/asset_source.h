#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// Files and sprites under their names: what the built-in resources and a downloaded bundle have in common.
///
/// Sprites are cut from PNG pages as `sprites.tsv` lists them. Whatever was loaded stays usable after its source is
/// gone.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Whether there is a file or a sprite of that name.
    bool Has(std::string_view path) { return HasFile(path) || FindSprite(path); }
    /// The bytes of a file, named with its extension.
    virtual std::optional<std::string> Read(std::string_view path) = 0;

    /// The sprite of that name, which has no extension. When there is none, it is empty and a miss is reported.
    Sprite LoadSprite(std::string_view path);
    /// The same, for a picture that may well be absent: no miss is reported.
    Sprite FindSprite(std::string_view path);
    /// The sprites whose names begin so, sorted by name.
    std::vector<Sprite> LoadSprites(std::string_view prefix = {});

protected:
    virtual bool HasFile(std::string_view path) = 0;
    /// A page that can be decoded later, whether or not this source still exists. May be null if it is missing.
    virtual std::shared_ptr<Texture> OpenPage(std::string_view file) = 0;

private:
    using SpriteIndex = std::map<std::string, Sprite, std::less<>>;
    const SpriteIndex& Sprites();

    std::optional<SpriteIndex> sprites;
};
