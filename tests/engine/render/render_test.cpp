/*
 * Draws sprites, text and nodes and compares single pixels, so the whole path from Painter to
 * picture is covered. Paint installs an overlay and captures a shot, which At and Extent then read
 * in canvas coordinates. Calls sends a frame to a CountingDevice instead, to check how much work a
 * frame costs. SoftwareDevice serves the tests that need a screen of another shape or several
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/render/aspect_camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"
#include "engine/render/sprite_node.h"
#include "engine/text/text_layout.h"
#include "support/scene_fixture.h"

namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
const Rect square = Rect::Around({0, 0}, {100, 100});

class CountingDevice final : public RenderDevice {
public:
    // Cleared here and not in EndFrame, so the calls of the last frame can be read after it ends.
    void BeginFrame(int, int) override { calls.clear(); }
    void Draw(const DrawCall& call) override { calls.push_back(call); }
    void EndFrame() override {}

    std::vector<DrawCall> calls;
};

class Render : public SceneFixture {
protected:
    /// Red on the left and blue on the right.
    static Sprite Halves() {
        Bitmap pixels(20, 20, blue);
        pixels.Paste(Bitmap(10, 20, red), 0, 0);
        return Sprite::FromBitmap(pixels, {20, 20});
    }

    // The overlay stays installed afterwards, so what draw captures by reference must outlive any
    // later capture.
    void Paint(std::function<void(Painter&)> draw) {
        Renderer::Instance().overlay = std::move(draw);
        Shoot();
    }
    void Shoot() { shot = Renderer::Instance().Capture(); }
    // The canvas origin is at the centre. This reads the last shot, so Shoot or Paint must run
    // first.
    Pixel At(float x, float y) const {
        const Vec2 point = AspectCamera().CanvasToScreen({x, y});
        return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    /// Around the pixels of that colour, in canvas units.
    Rect Extent(Pixel color) const {
        // Starts inside out, so the first matching pixel sets both corners; a colour that is not
        // found leaves it that way.
        Rect extent{canvasSize, -canvasSize};
        for (float y = -100; y < 100; ++y) {
            for (float x = -100; x < 100; ++x) {
                if (At(x, y) == color) extent = {glm::min(extent.min, {x, y}), glm::max(extent.max, {x, y})};
            }
        }
        return extent;
    }
    // Returns the counter's own list, which the next call overwrites.
    const std::vector<DrawCall>& Calls() {
        Renderer::Instance().DrawFrame(counter, AspectCamera());
        return counter.calls;
    }

    Bitmap shot;
    CountingDevice counter;
};

TEST_F(Render, StylesASprite) {
    // The quarters: top left, top right, bottom left, bottom right.
    const std::pair<SpriteStyle, std::array<Pixel, 4>> cases[] = {
        {{}, {red, blue, red, blue}},
        {{.tint = Color::Rgb(0xff0000)}, {red, black, red, black}},
        {{.flipX = true}, {blue, red, blue, red}},
        {{.fillAmount = 0.5f}, {red, black, red, black}},
        {{.fill = Fill::FromRight, .fillAmount = 0.5f}, {black, blue, black, blue}},
        {{.fill = Fill::FromBottom, .fillAmount = 0.5f}, {black, black, red, blue}},
        {{.fill = Fill::Clockwise, .fillAmount = 0.75f}, {black, blue, red, blue}},
        {{.fill = Fill::Anticlockwise, .fillAmount = 0.25f}, {red, black, black, black}},
        {{.flash = 1}, {white, white, white, white}},
    };
    for (const auto& each : cases) {
        Paint([&](Painter& painter) { painter.DrawSprite(Halves(), square, each.first); });
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ((std::array{At(-25, 25), At(25, 25), At(-25, -25), At(25, -25)}), each.second) << &each - cases;
    }
}

TEST_F(Render, AddsLightAndLeavesNoFringe) {
    // Stretched over white, the blend from opaque white to clear black must stay white.
    // Interpolating colour apart from alpha would mix in the hidden black and leave a grey band.
    const std::uint8_t whiteBesideClearBlack[] = {255, 255, 255, 255, 0, 0, 0, 0};
    Paint([&](Painter& painter) {
        painter.FillRect({{-50, 0}, {50, 50}}, Color());
        painter.DrawSprite(Sprite::FromBitmap(Bitmap::FromRgba(whiteBesideClearBlack, 2, 1), {2, 1}),
                           Rect{{-50, 0}, {50, 50}});
        painter.FillRect({{-50, -50}, {50, 0}}, Color::Rgb(0x00ff00));
        painter.DrawSprite(Halves(), Rect{{-50, -50}, {50, 0}}, {.blend = Blend::Additive});
    });
    for (float x = -50; x < 50; ++x) ASSERT_EQ(At(x, 25), white) << x;
    // Red added to the green below gives yellow.
    EXPECT_EQ(At(-25, -25), (Pixel{255, 255, 0, 255}));
}

TEST_F(Render, NineSliceKeepsItsMarginsAndHasNoSeams) {
    Bitmap pixels(30, 30, red);
    pixels.Paste(Bitmap(10, 10, blue), 10, 10);
    const auto sliced = [](const Bitmap& bitmap) {
        return Sprite({"frame", std::make_shared<Texture>(bitmap), {{0, 0}, {30, 30}}, {30, 30}, {}, {12, 12, 12, 12}});
    };
    Paint([&](Painter& painter) { painter.DrawSprite(sliced(pixels), square); });
    // Blue covers 10 to 20 and the margins are 12, so each margin holds 2 blue units and the
    // centre stretches to 100 - 24 = 76. That makes 80 samples, whose first and last lie 79 apart.
    EXPECT_EQ(Extent(blue).Size(), Vec2(79, 79));

    const Rect uneven{{-50.3f, -50.5f}, {50.5f, 50.7f}};
    // At half alpha, overlapping slices would come out brighter than 128 and gaps darker. The
    // fractional edges make such rounding errors likely to appear.
    Paint([&](Painter& painter) { painter.DrawSprite(sliced({30, 30, white}), uneven, {.tint = {1, 1, 1, 0.5f}}); });
    for (float y = -49; y < 50; ++y) {
        for (float x = -49; x < 50; ++x) ASSERT_EQ(At(x, y), (Pixel{128, 128, 128, 255})) << x << ", " << y;
    }
}

TEST_F(Render, NodesInheritPlaceAlphaAndClip) {
    struct Peephole final : Node {
        std::optional<Rect> ClipRect() const override { return Rect{{-1, 0}, {1, 1}}; }
    };
    Node& parent = Spawn<Peephole>();
    parent.position = {1, 2};
    parent.alpha = 0.5f;
    parent.Create<SpriteNode>(Halves()).scale = {5, 5};
    Shoot();
    // A world unit is 100 canvas units, so the sprite, 20 * 5 = 100 wide, is centred at (100, 200)
    // and its red half starts at x = 50. The clip covers x 0 to 200 and y 200 to 300: the second
    // point falls below it, the third is inside it but left of the sprite.
    EXPECT_EQ(At(75, 225), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(At(75, 175), black);
    EXPECT_EQ(At(45, 225), black);

    const Sprite captured = Renderer::Instance().CaptureSprite({{50, 200}, {90, 250}});
    const Bitmap png = Bitmap::Decode(Renderer::Instance().CapturePng({{110, 200}, {150, 250}}));
    EXPECT_EQ(Vec2(png.Width(), png.Height()), captured.Size());
    EXPECT_EQ(png.At(20, 20), (Pixel{0, 0, 128, 255}));
    Spawn<SpriteNode>(captured);
    Shoot();
    // The capture already holds the halved red, so drawing it again must not darken it further.
    EXPECT_EQ(At(0, 0), (Pixel{128, 0, 0, 255}));
}

TEST_F(Render, LetterboxesAWideScreen) {
    const AspectCamera wide({1000, 568});
    // The canvas is 640 by 1136, so a height of 568 gives scale 0.5 and a picture 320 wide, with
    // bars of (1000 - 320) / 2 = 340 on each side.
    EXPECT_EQ(wide.ScreenToCanvas({340, 0}), Vec2(-320, 568));
    Spawn<SpriteNode>(Halves()).scale = {1000, 1000};
    SoftwareDevice device;
    Renderer::Instance().DrawFrame(device, wide);
    EXPECT_EQ(device.Picture().At(339, 100), black);
    EXPECT_NE(device.Picture().At(340, 100), black);

    Renderer::Instance().DrawFrame(device, wide, Color::Rgb(0x0000ff));
    EXPECT_EQ(device.Picture().At(0, 0), blue);
    EXPECT_EQ(device.Picture().At(999, 567), blue);
    EXPECT_NE(device.Picture().At(340, 100), blue);
}

TEST_F(Render, DecodesOnFirstSightAndForgetsWhatIsNotDrawn) {
    int decodes = 0;
    // The texture is given a function instead of pixels, so each decode can be counted.
    const auto page = std::make_shared<Texture>([&] { return ++decodes, Bitmap(2, 2, red); });
    SpriteNode& node = Spawn<SpriteNode>(Sprite({"dot", page, {{0, 0}, {2, 2}}, {640, 640}}));
    SoftwareDevice device;
    const auto decodesAfter = [&](int frames, float x) {
        node.position.x = x;
        while (frames-- > 0) Renderer::Instance().DrawFrame(device, AspectCamera({9, 16}));
        return decodes;
    };
    const float outOfSight = 100;
    EXPECT_EQ(decodesAfter(1, outOfSight), 0);
    EXPECT_EQ(decodesAfter(2, 0), 1);
    // One frame more than the cache keeps an unseen texture, so the next sighting has to decode it
    // again.
    decodesAfter(TextureCache<int>::framesKept + 1, outOfSight);
    EXPECT_EQ(decodesAfter(1, 0), 2);
}

TEST_F(Render, OutlinesTextEvenlyAndRevealsItByCharacter) {
    const TextLayout text("■■", {.size = 40, .outlineColor = Color::Rgb(0xff0000), .outlineWidth = 3});
    // The final 1 shows a single character. Each is 40 wide, so the first spans -20 to 20 and is
    // centred on 0; with both shown the centre would move to 20.
    Paint([&](Painter& painter) { painter.DrawText(text, {-20, 25}, 1); });
    const Rect body = Extent(white);
    const Rect outline = Extent(red);
    EXPECT_LT(glm::length(body.Center()), 1.5f);
    EXPECT_LE(glm::distance(outline.Center(), body.Center()), 0.75f);
    // An outline of 3 on both sides adds 6.
    EXPECT_NEAR(outline.Size().x - body.Size().x, 6, 1);
}

TEST_F(Render, ChangingNumbersAreOneCallAndNoUpload) {
    // All ten digits are drawn first, so the later number finds its glyphs in the texture already.
    std::string number = "0123456789";
    Renderer::Instance().overlay = [&](Painter& painter) {
        // Dividing by 7 gives fractional positions, which must not cause new glyph images either.
        for (float y = 0; y < 400; y += 10) painter.DrawText(TextLayout(number, {.outlineWidth = 2}), {y / 7, y});
    };
    const std::size_t uploads = Calls().at(0).texture->Changes().size();
    number = "90817263";
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(counter.calls[0].texture->Changes().size(), uploads);
}

TEST_F(Render, AScaleTweenRasterisesFewSizes) {
    struct Digit final : Node {
        void Draw(Painter& painter) override { painter.DrawText(TextLayout("7", {}), {0, 0}); }
    };
    Node& digit = Spawn<Digit>();
    for (float zoom = 0.1f; zoom < 2; zoom += 0.02f) {
        // The division cancels the world scale, so zoom 1 draws the text at its own size in canvas
        // units.
        digit.scale = Vec2(zoom / canvasUnitsPerWorldUnit);
        Calls();
    }
    // About 95 zoom steps may add at most five texture changes, so glyph sizes must be shared
    // between nearby scales.
    EXPECT_LE(Calls().at(0).texture->Changes().size(), 5u);
}

} // namespace
