/*
 * Runs the life of a box on the field. OnEnable starts the timer that Update advances, the
 * beckoning and the blinking that watches the timer. Tap halts them, holds the stage and hands
 * over to MakeOffer, after which the box either returns through PutBack or leaves. The hold has to
 * be released once on whichever way the offer ends.
 */
#include "battle/boxes/ad_box_obj.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_timer.h"
#include "battle/field/field_layout.h"
#include "battle/field/pooling_particle.h"
#include "battle/field/pop_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/render/sprite_node.h"
#include "foundation/device/vibration.h"

namespace {

constexpr const char* STAGE_STATE_FLAG_NAME = "VIDEO_BOX";

constexpr float blinkSec = 5;
constexpr Color defaultColor{};
constexpr Color skeltoneColor{1, 1, 1, 0.3f};
constexpr Color haloColor = Color::Rgb(0xffe9a3);
constexpr float haloScale = 0.62f;
constexpr std::string_view openEffectPrefab = "reward_burst";

struct BoxKind {
    AD_BOX_TYPE type;
    std::string_view tag;
    std::string_view picture;
};

constexpr BoxKind kinds[] = {
    {AD_BOX_TYPE::VIDEO_NORMAL, "ad_box_video_normal", "box_video"},
    {AD_BOX_TYPE::VIDEO_SPECIAL, "ad_box_video_special", "box_special"},
    {AD_BOX_TYPE::INTERSTITIAL, "ad_box_interstitial", "box_interstitial"},
    {AD_BOX_TYPE::SHARE, "ad_box_share", "box_share"},
    {AD_BOX_TYPE::NO_AD, "ad_box_no_ad", "box_no_ad"},
};

const BoxKind& KindOf(std::string_view tag) {
    const auto found = std::ranges::find(kinds, tag, &BoxKind::tag);
    // An unknown tag is treated as the normal video box, the first row of the table.
    return found != std::end(kinds) ? *found : kinds[0];
}

Node& MakeHalo() {
    auto& rays = Make<SpriteNode>("Sprite/ui/rays");
    rays.color = haloColor;
    rays.style.blend = Blend::Additive;
    rays.scale = Vec2(haloScale);
    return rays;
}

} // namespace

AdBoxObj::AdBoxObj(std::string_view kind)
    : TapObjBase(
          kind, KindOf(kind).picture,
          {.layer = std::string(pressLayer), .bounce = 0.35f, .friction = 0.8f, .mass = 2, .keepsUpright = true}),
      type(KindOf(kind).type),
      halo(Add(MakeHalo())) {
    sorting = field::boxSorting;
    halo.SetSiblingIndex(0);
    Create<ParticleEffect>("sparkle");
}

std::string_view AdBoxObj::TagOf(AD_BOX_TYPE type) {
    // The search result is used unchecked, so a new type needs its row in kinds before it is
    // passed here.
    return std::ranges::find(kinds, type, &BoxKind::type)->tag;
}

void AdBoxObj::OnEnable() {
    // What an earlier life changed is set anew: opening leaves the picture at 1.5 times its size,
    // and a tap leaves the timer off.
    timer = 0;
    isTimerEnabled = true;
    picture.color = defaultColor;
    picture.scale = {1, 1};
    picture.position = {0, 0};
    Tween(halo).RotateBy(-360, 9s).Ease(Ease::Linear).Loops();
    Beckon();
    blinking = Blink();
    AudioManager::Instance().PlaySe("magic-cure1");
    Vibration::Exec();
}

void AdBoxObj::Update() {
    TapObjBase::Update();
    if (!isTimerEnabled) return;
    timer += static_cast<float>(StageTimer::Instance().GetDeltaTime());
    if (timer < destroySec) return;
    PoolingParticle::Play("box_vanish", position);
    Leave(/*isTap=*/false);
}

void AdBoxObj::Tap() {
    if (!IsEnabled() || !isTimerEnabled) return;
    // This also bars a second press, and keeps Update from timing the box out, until PutBack or
    // OnEnable turns the timer on again.
    isTimerEnabled = false;
    blinking.Stop();
    // Takes the picture out of its squash or hop, so that the animations of the offer start from
    // its resting shape.
    beckoning.Rewind();
    picture.color = defaultColor;
    AudioManager::Instance().PlaySe("tap_big");
    // The hold comes before the offer because the endings of the offer release it.
    StopStageState();
    MakeOffer();
}

/// Crouches, hops and rattles, over and over.
void AdBoxObj::Beckon() {
    picture.rotation = 0;
    beckoning = Tween(picture).Wait(0.9s).ScaleTo({1.14f, 0.86f}, 0.12s);
    beckoning.ScaleTo({0.95f, 1.08f}, 0.16s).With().MoveTo({0, 0.2f}, 0.16s);
    beckoning.ScaleTo(1, 0.3s)
        .With()
        .MoveTo({0, 0}, 0.3s)
        .Ease(Ease::OutBounce)
        .With()
        .PunchRotation(10, 0.45s)
        .Loops();
}

Routine AdBoxObj::Blink() {
    // With a lifetime of 15 seconds, this waits until the timer reaches 10.
    co_await Until([&] { return destroySec - timer <= blinkSec; });
    while (true) {
        // A tenth of the time left, so the blinking quickens: every 0.5 seconds with 5 left, every
        // 0.1 with 1 left.
        const Seconds blinkInterval((destroySec - timer) / 10);
        picture.color = skeltoneColor;
        co_await 0.05s;
        picture.color = defaultColor;
        co_await blinkInterval;
    }
}

Routine AdBoxObj::PlayBoxOpenAnimation(std::function<void()> callback) {
    Tween rattle(picture);
    // The last turn goes to 0, so the box stands upright before it shrinks and bursts.
    for (const float degrees : {18.f, -18.f, 18.f, -18.f, 18.f, -18.f, 0.f}) rattle.RotateTo(degrees, 0.08s);
    co_await rattle.Wait(0.2s).ScaleTo(0.5f, 0.1s);
    PoolingParticle::Play(openEffectPrefab, position);
    AudioManager::Instance().PlaySe("unlock");
    co_await Tween(picture).ScaleTo(1.5f, 0.1s).Ease(Ease::OutBounce);
    // Comes last because the callbacks take the box off the field.
    callback();
}

Routine AdBoxObj::PlayInstStartAnimation() {
    co_await Tween(picture).ScaleTo(0.6f, 0.1s).ScaleTo(0.8f, 0.1s);
}

void AdBoxObj::StopStageState() {
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::modal);
}

void AdBoxObj::ResumeStageState() {
    StagePause::Release(STAGE_STATE_FLAG_NAME);
}

void AdBoxObj::PutBack() {
    ResumeStageState();
    timer = 0;
    isTimerEnabled = true;
    Beckon();
}

void AdBoxObj::Leave(bool isTap) {
    Release();
    PopManager::Instance().MinusAdBoxObjNum(type, isTap);
}

void AdBoxObj::Finish() {
    // An offer that was turned down counts as a tap too, since the box was pressed; only a box
    // that timed out does not.
    Leave(/*isTap=*/true);
    ResumeStageState();
}
