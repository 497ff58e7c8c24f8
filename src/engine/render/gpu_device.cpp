/*
 * Draws the engine's draw calls through an SDL renderer. A frame runs from BeginFrame through the
 * Draw calls to EndFrame, which presents it and then tells the texture cache that the frame is
 * over. Draw asks Prepare for the SDL copy of the call's texture, which Upload makes when the
 * cache has none and Update patches from the texture's list of changes. The copies belong to the
 * renderer that made them and must be destroyed before it.
 */
#include "engine/render/gpu_device.h"

#include <SDL2/SDL.h>

#include "engine/render/texture_cache.h"

namespace {

struct Destroy {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using NativeRenderer = std::unique_ptr<SDL_Renderer, Destroy>;

// The source factor is one because colours arrive already multiplied by alpha; using alpha again
// would darken soft edges. A pixel of alpha 0 takes nothing from the target and so adds its light.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

class GpuDevice final : public RenderDevice {
public:
    explicit GpuDevice(NativeRenderer renderer) : renderer(std::move(renderer)) {}

    void BeginFrame(int, int) override {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
    }

    void Draw(const DrawCall& call) override {
        const Uploaded* uploaded = call.texture ? &Prepare(call) : nullptr;
        if (uploaded && !uploaded->texture) return;
        // Texels count in full-size pixels, so dividing by the full size gives the same 0 to 1
        // position whichever halved copy is bound.
        const Vec2 perTexel = uploaded ? 1.f / uploaded->fullSize : Vec2(0);
        vertices.clear();
        for (const auto& [position, texel, color] : call.vertices) {
            const Vec2 uv = glm::clamp(texel * perTexel, 0.f, 1.f);
            vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        }
        const SDL_Rect clip = ToSdl(call.clip);
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometry(renderer.get(), uploaded ? uploaded->texture.get() : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }

    void EndFrame() override {
        SDL_RenderPresent(renderer.get());
        textures.EndFrame();
    }

    std::size_t TextureBytes() const override { return textures.PixelsHeld() * sizeof(Pixel); }

private:
    struct Uploaded {
        std::unique_ptr<SDL_Texture, Destroy> texture;
        Vec2 fullSize{0, 0};
        std::size_t changesSeen = 0;
    };

    // Brings the cached copy up to date by replaying just the changes it has not yet seen, in
    // order.
    const Uploaded& Prepare(const DrawCall& call) {
        Uploaded& uploaded = textures.Get(call.texture, call.form, [&](auto& pixels) { return Upload(*pixels, call); });
        const std::vector<PixelRect>& changes = call.texture->Changes();
        for (; uploaded.changesSeen < changes.size(); ++uploaded.changesSeen) {
            Update(uploaded, *call.texture->Pixels(), changes[uploaded.changesSeen]);
        }
        return uploaded;
    }

    Uploaded Upload(const Bitmap& pixels, const DrawCall& call) {
        // Halving rounds up, so a side of 5 is stored as 3 and counts as 6 here; texel 5 then
        // falls at 2.5 of the 3 stored. The changes so far count as seen, because the pixels
        // uploaded below already contain them.
        Uploaded uploaded{
            .fullSize = Vec2(pixels.Width() << call.form.halvings, pixels.Height() << call.form.halvings),
            .changesSeen = call.texture->Changes().size(),
        };
        uploaded.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.Width(), pixels.Height()));
        if (!uploaded.texture) return uploaded;
        SDL_SetTextureBlendMode(uploaded.texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(uploaded.texture.get(), SDL_ScaleModeLinear);
        Update(uploaded, pixels, {0, 0, pixels.Width(), pixels.Height()});
        return uploaded;
    }

    // The pointer starts at the area's first pixel, but the pitch is that of the whole bitmap, so
    // that each row steps over what lies outside the area.
    static void Update(const Uploaded& uploaded, const Bitmap& pixels, PixelRect area) {
        const SDL_Rect rect = ToSdl(area);
        SDL_UpdateTexture(uploaded.texture.get(), &rect, pixels.Row(area.y) + area.x, pixels.Width() * sizeof(Pixel));
    }

    // Must stay declared before the textures: members are destroyed in reverse order, and SDL
    // textures have to go before their renderer.
    NativeRenderer renderer;
    TextureCache<Uploaded> textures;
    std::vector<SDL_Vertex> vertices;
};

} // namespace

std::unique_ptr<RenderDevice> OpenGpuDevice(SDL_Window* window) {
    NativeRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    return std::make_unique<GpuDevice>(std::move(renderer));
}
