#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/texture.h"

/// A device's own copies of the textures that it has drawn lately.
template <class Copy>
class TextureCache final {
public:
    static constexpr int framesKept = 1200;
    /// Beyond this many pixels, whatever is not on screen goes at once, the longest unused first.
    static constexpr std::size_t pixelBudget = 16 << 20;

    /// `make` turns the pixels into a copy when there is none.
    template <class Maker>
    Copy& Get(const std::shared_ptr<Texture>& texture, TextureForm form, Maker&& make) {
        const auto [found, isNew] = entries.try_emplace({texture, form});
        Entry& entry = found->second;
        if (isNew) {
            const std::shared_ptr<const Bitmap> pixels = texture->Pixels(form);
            entry.copy = make(pixels);
            entry.pixels = static_cast<std::size_t>(pixels->Width()) * pixels->Height();
            pixelsHeld += entry.pixels;
        }
        entry.lastDrawn = frame;
        return entry.copy;
    }

    std::size_t PixelsHeld() const { return pixelsHeld; }

    void EndFrame() {
        while (!entries.empty()) {
            const auto oldest = std::ranges::min_element(entries, {}, [](auto& each) { return each.second.lastDrawn; });
            if (frame - oldest->second.lastDrawn <= (pixelsHeld > pixelBudget ? 0 : framesKept)) break;
            pixelsHeld -= oldest->second.pixels;
            entries.erase(oldest);
        }
        ++frame;
    }

private:
    struct Entry {
        Copy copy;
        std::size_t pixels = 0;
        std::int64_t lastDrawn = 0;
    };

    std::map<std::pair<std::shared_ptr<Texture>, TextureForm>, Entry> entries;
    std::size_t pixelsHeld = 0;
    std::int64_t frame = 0;
};
