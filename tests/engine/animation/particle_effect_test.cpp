/*
 * Checks how long a particle effect plays, lives on and stays in the scene, and what it leaves on
 * the canvas. Effects from PlayOnce remove themselves when over, so the tests hold them by Handle;
 * a spawned one stays and can be restarted.
 */
#include "engine/animation/particle_effect.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/misses.h"
#include "engine/render/renderer.h"
#include "support/scene_fixture.h"

namespace {

class ParticleEffectTest : public SceneFixture {
protected:
    /// Whether anything lights up the dark around that point of the canvas.
    static bool IsLit(Vec2 point) { return Renderer::Instance().Capture(Rect::Around(point, {2, 2})).At(0, 0).r > 60; }
};

TEST_F(ParticleEffectTest, EveryEffectLoadsAndEndsOnceStopped) {
    std::vector<Handle<ParticleEffect>> effects;
    for (const std::filesystem::path file : Resources::Instance().List("Effect")) {
        effects.emplace_back(ParticleEffect::PlayOnce(Spawn(), file.stem().string()));
        EXPECT_TRUE(effects.back()->IsPlaying()) << file;
    }
    EXPECT_THAT(Misses::Take(), testing::IsEmpty());
    Step();
    for (const auto& effect : effects) effect->Stop();
    Pass(20s);
    // The handle is empty once its effect is gone. The name is read only if the check fails, when
    // there is still an effect to ask.
    for (const auto& effect : effects) EXPECT_FALSE(effect) << effect->name;
}

TEST_F(ParticleEffectTest, AMissingEffectIsOverAtOnce) {
    const Handle effect = ParticleEffect::PlayOnce(Spawn(), "nothing");
    Step();
    EXPECT_FALSE(effect);
    EXPECT_THAT(Misses::Take(), testing::ElementsAre("effect: nothing"));
}

TEST_F(ParticleEffectTest, ALoopLastsUntilStoppedAndCanBeRestarted) {
    ParticleEffect& effect = Spawn<ParticleEffect>("sparkle");
    Pass(10s);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    // Stopping ends the supply of particles; those already in flight live on for a while.
    EXPECT_TRUE(effect.IsAlive());
    Pass(3s);
    EXPECT_FALSE(effect.IsAlive());
    effect.Restart();
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ATrailStaysBehindAndFades) {
    ParticleEffect& effect = Spawn<ParticleEffect>("ball_trail");
    Pass(0.5s);
    effect.position = {2, 0};
    Pass(frameLength * 3);
    // The effect has moved 2 units, or 200 points, yet light remains at the old place: particles
    // stay where they were emitted.
    EXPECT_TRUE(IsLit({0, 0}));
    EXPECT_TRUE(IsLit({200, 0}));
    Pass(1s);
    EXPECT_FALSE(IsLit({0, 0}));
}

} // namespace
