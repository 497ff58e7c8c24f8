// A busy frame, 80 falling balls and 40 changing labels, through the engine and through bare Box2D and SDL. The engine
// may take twice as long. Both open a window, so without a desktop run them under xvfb-run.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/assets/resources.h"
#include "engine/core/registry.h"
#include "engine/physics/physics.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/sprite_node.h"
#include "engine/render/window.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr int ballCount = 80;
constexpr int labelCount = 40;
constexpr float ballRadius = 0.25f;
constexpr float frameSeconds = 1.f / 60;
/// The balls fall and pile up, and have not gone to sleep yet.
constexpr int frames = 240;
// A floor and two sides, open at the top, whose inner faces at x = -3 and x = 3 leave the balls 6
// units of width.
constexpr Rect walls[] = {{{-4, -6}, {4, -5}}, {{-4, -5}, {-3, 9}}, {{3, -5}, {4, 9}}};

// Eight balls to a row, 0.6 apart where a ball is 0.5 across, so none overlap at the start. Each
// row is shifted by 0.05, so that a ball does not come down squarely on the one below. Ball 79
// starts in row 9 at (2.25, 5.4), clear of the side at 3.
Vec2 BallStart(int i) {
    const int row = i / 8;
    return {i % 8 * 0.6f - 2.4f + row * 0.05f, row * 0.6f};
}

// Four columns from x = -225 to 225, and ten rows down from 500 to 50; the division drops its
// remainder, so labels 4 to 7 share the row at 450.
Vec2 LabelPlace(int i) {
    return {i % 4 * 150 - 225, 500 - i / 4 * 50};
}

// The text differs from frame to frame but keeps to six digits: the largest, label 39 in frame
// 240, is 417721. BareFrame counts on that length.
std::string LabelText(int i, int frame) {
    return std::to_string(100000 + i * 7919 + frame * 37);
}

/// A window that does not wait for the display's refresh.
Window OpenWindow() {
    // SDL reads the hint when it creates a renderer, so it is set before the window opens.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    return Window("Benchmark");
}

void EngineFrame(benchmark::State& state) {
    Registry registry;
    Window window = OpenWindow();
    for (const Rect& wall : walls) Spawn().Attach<Wall>(wall);
    for (int i = 0; i < ballCount; ++i) {
        SpriteNode& ball = Spawn<SpriteNode>("Sprite/pop_obj/ball_normal");
        ball.position = BallStart(i);
        ball.scale = 2 * ballRadius / ball.Size();
        ball.Attach<CircleBody>(CircleBody::Shape{.radius = ballRadius});
    }
    Canvas& canvas = Spawn<Canvas>();
    std::vector<Label*> labels;
    labels.reserve(labelCount);
    for (int i = 0; i < labelCount; ++i) {
        // The first text holds all ten digits, so the untimed draw below shows each one that the
        // numbers will need.
        labels.push_back(&canvas.Add(ui::Label("0123456789", {.wrap = false}).At(Anchor::Center, LabelPlace(i))));
    }
    UiSystem::Instance().Layout();
    window.DrawFrame(); // loads the pictures

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < labelCount; ++i) labels[i]->SetText(LabelText(i, frame));
        Time::Advance(Seconds(frameSeconds));
        Physics::Instance().Step(frameSeconds);
        World::Instance().Step();
        UiSystem::Instance().Layout();
        window.DrawFrame();
    }
    World::Instance().Quit();
}

// Takes its walls and starting places from the same tables as EngineFrame. The world owns the
// bodies, so the pointers hold only while it lives.
std::vector<b2Body*> FillBareWorld(b2World& world) {
    b2BodyDef definition;
    for (const Rect& wall : walls) {
        b2PolygonShape box;
        // Box2D takes half the sides: the floor, 8 by 1, becomes 4 by 0.5 around (0, -5.5). The
        // body stays at the origin and is static by default.
        box.SetAsBox(wall.Size().x / 2, wall.Size().y / 2, {wall.Center().x, wall.Center().y}, 0);
        world.CreateBody(&definition)->CreateFixture(&box, 0);
    }
    definition.type = b2_dynamicBody;
    b2CircleShape circle;
    circle.m_radius = ballRadius;
    std::vector<b2Body*> balls;
    for (int i = 0; i < ballCount; ++i) {
        definition.position = {BallStart(i).x, BallStart(i).y};
        balls.push_back(world.CreateBody(&definition));
        balls.back()->CreateFixture(&circle, 1)->SetRestitution(CircleBody::Shape().bounce);
    }
    return balls;
}

void BareFrame(benchmark::State& state) {
    constexpr int textureSide = 128;
    constexpr Vec2 digitSize(14, 20);
    Registry registry;
    Window window = OpenWindow();
    SDL_Renderer* renderer = SDL_GetRenderer(window.Native());
    if (!renderer) return state.SkipWithError("SDL has no accelerated renderer here");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, textureSide, textureSide);
    const std::vector<Uint32> white(std::size_t{textureSide} * textureSide, 0xffffffff);
    SDL_UpdateTexture(texture, nullptr, white.data(), textureSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const auto draw = [&, toScreen = AspectCamera::Instance().ToScreen()](Vec2 center, Vec2 size, float degrees) {
        const Rect pixels = toScreen.Bounds(Rect::Around(center, size));
        const SDL_FRect target{pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y};
        SDL_RenderCopyExF(renderer, texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
    };
    draw({0, 0}, digitSize, 0);
    SDL_RenderPresent(renderer); // warms the driver up

    b2World world({0, -9.81f});
    const std::vector<b2Body*> balls = FillBareWorld(world);
    const int digits = static_cast<int>(LabelText(0, 0).size());
    for (auto _ : state) {
        world.Step(frameSeconds, 8, 3);
        SDL_RenderClear(renderer);
        for (const b2Body* ball : balls) {
            // Box2D's angles are counterclockwise radians and SDL's clockwise degrees, hence the
            // minus and the factor.
            draw(Vec2(ball->GetPosition().x, ball->GetPosition().y) * canvasUnitsPerWorldUnit,
                 Vec2(2 * ballRadius * canvasUnitsPerWorldUnit), -ball->GetAngle() * 180 / b2_pi);
        }
        for (int i = 0; i < labelCount * digits; ++i) {
            // One quad a digit, 240 in all: quad 13 is digit 1 of label 2, at x = 75 + 14 = 89.
            draw(LabelPlace(i / digits) + Vec2(i % digits * digitSize.x, 0), digitSize, 0);
        }
        SDL_RenderPresent(renderer);
    }
}

// The fixed count gives both benchmarks the same 4 simulated seconds of the fall, so that their
// times can be compared.
BENCHMARK(EngineFrame)->Iterations(frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFrame)->Iterations(frames)->Unit(benchmark::kMicrosecond);

} // namespace
