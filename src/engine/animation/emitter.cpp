/*
 * Turns an emitter's JSON into checked settings, and from them works out which particles are alive
 * at a given time and how each one looks. `ForEachAlive` derives the numbers that can still be
 * alive from the birth rate and the longest life, and gives each number its own generator made
 * from the seed. `ParticleAt` then computes age, flight, placement and colour directly from the
 * birth time. No state is kept between calls, so times may be asked for in any order, and the same
 * seed gives the same particles.
 */
#include "engine/animation/emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
// The range from which each axis of each particle draws the frequency of its sway.
constexpr Vec2 swayHertz{0.15f, 0.45f};

// A setting that `Parse` reads must also stand here, or an emitter that uses it is refused.
constexpr std::string_view settingNames[] = {
    "sprite", "additive", "trail",   "burst",    "rate",  "delay", "duration", "loop",    "life",
    "angle",  "radius",   "speed",   "rotation", "spin",  "size",  "at",       "box",     "gravity",
    "drag",   "sway",     "flutter", "align",    "scale", "alpha", "colors",   "gradient"};

bool ReadColors(const Json& texts, std::vector<Color>& colors) {
    for (const Json& text : texts.Items()) {
        const std::optional<Color> color = Color::Parse(text.AsString());
        if (!color) return false;
        colors.push_back(*color);
    }
    // Leaves at least one colour on success: `ColorAt` picks from the one list and subtracts 1
    // from the size of the other.
    if (colors.empty()) colors.emplace_back();
    return true;
}

bool ReadCurve(const Json& keys, Curve& curve) {
    const std::optional<Curve> parsed = Curve::Parse(keys);
    if (parsed) curve = *parsed;
    // An absent curve is accepted and leaves the default in place; one that is present but
    // malformed fails.
    return parsed || keys.IsNull();
}

float Draw(Vec2 range, Random& random) {
    return glm::mix(range.x, range.y, random.Value());
}

/// A wave from -1 to 1 that starts anywhere.
float Wave(float hertz, float age, Random& random) {
    return std::sin(fullTurn * (hertz * age + random.Value()));
}

struct Motion {
    Vec2 distance;
    Vec2 velocity;
};

/// Where gravity and drag have taken something that was thrown.
Motion Fly(Vec2 velocity, Vec2 gravity, float drag, float age) {
    // Without drag there is no terminal velocity to divide out, so this case is plain constant
    // acceleration.
    if (drag <= 0) return {velocity * age + gravity * (age * age / 2), velocity + gravity * age};
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    // The difference from the terminal velocity decays exponentially. Thrown at 10 with drag 2 and
    // no gravity, it comes to rest after 10 / 2 = 5 units.
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

} // namespace

std::optional<Emitter> Emitter::Parse(const Json& json) {
    const auto isKnown = [](const Json::Member& setting) {
        return std::ranges::count(settingNames, setting.first) > 0;
    };
    if (!std::ranges::all_of(json.Members(), isKnown)) return std::nullopt;

    Emitter emitter;
    emitter.sprite = Resources::Instance().LoadSprite("Sprite/" + json["sprite"].AsString());
    emitter.blend = json["additive"].AsBool() ? Blend::Additive : Blend::Normal;
    emitter.leavesTrail = json["trail"].AsBool();
    emitter.burst = json["burst"].AsInt();
    emitter.rate = ReadNumber(json["rate"]);
    emitter.delay = ReadNumber(json["delay"]);
    emitter.duration = json["loop"].AsBool() ? std::numeric_limits<float>::infinity() : ReadNumber(json["duration"]);
    emitter.life = ReadPair(json["life"]);
    emitter.angle = ReadPair(json["angle"], {0, 360});
    emitter.radius = ReadPair(json["radius"]);
    emitter.speed = ReadPair(json["speed"]);
    emitter.rotation = ReadPair(json["rotation"]);
    emitter.spin = ReadPair(json["spin"]);
    // By default as wide as the sprite, which makes the size factor in `ParticleAt` 1.
    emitter.size = ReadPair(json["size"], Vec2(emitter.sprite.Size().x));
    emitter.at = ReadPair(json["at"]);
    emitter.box = ReadPair(json["box"]);
    emitter.gravity = ReadPair(json["gravity"]);
    emitter.drag = ReadNumber(json["drag"]);
    emitter.sway = ReadNumber(json["sway"]);
    emitter.flutter = ReadNumber(json["flutter"]);
    emitter.align = json["align"].AsBool();

    // A shortest life above 0 keeps the division by life in `ParticleAt` sound, and the ordered
    // range makes `life.y` the longest.
    const bool sound = emitter.sprite && 0 < emitter.life.x && emitter.life.x <= emitter.life.y &&
                       ReadCurve(json["scale"], emitter.scale) && ReadCurve(json["alpha"], emitter.alpha) &&
                       ReadColors(json["colors"], emitter.colors) && ReadColors(json["gradient"], emitter.gradient);
    return sound ? std::optional(std::move(emitter)) : std::nullopt;
}

double Emitter::EndTime(double stopTime) const {
    // Stopped before the delay is over, it never bears a particle, so it has ended from the start.
    return stopTime < delay ? 0 : LastBirth(stopTime) + LongestLife();
}

void Emitter::ForEachAlive(double time, double stopTime, std::uint64_t seed,
                           const std::function<void(const Particle&)>& visit) const {
    if (time < delay || time >= EndTime(stopTime)) return;
    const auto offer = [&](std::int64_t number, double birth) {
        // Made anew from seed and number on each call, so a particle draws the same values at
        // every moment of its life.
        const Random random(Random(seed + number).Next());
        if (const std::optional<Particle> particle = ParticleAt(time, birth, number, random)) visit(*particle);
    };
    for (int number = 0; number < burst; ++number) offer(number, delay);
    if (rate <= 0) return;

    const double oldest = std::max(0.0, time - LongestLife() - delay);
    // With delay 1, rate 10, longest life 0.5 and time 3, the numbers run from 15 to 20. The first
    // may already be dead, as it is rounded down; `ParticleAt` drops it.
    const double newest = std::min(time, LastBirth(stopTime)) - delay;
    for (auto number = static_cast<std::int64_t>(oldest * rate); number <= newest * rate; ++number) {
        // Stream numbers follow those of the burst, so no two particles share a generator.
        offer(burst + number, delay + number / double{rate});
    }
}

double Emitter::LastBirth(double stopTime) const {
    // A looping emitter has an infinite duration, which leaves `stopTime` as the only bound.
    return std::min(double{delay} + duration, stopTime);
}

// The draws must come in the same order at every age. One that was taken only at some ages would
// shift those after it, and the particle would jump.
std::optional<Particle> Emitter::ParticleAt(double time, double birth, std::int64_t number, Random random) const {
    const auto age = static_cast<float>(time - birth);
    const float progress = age / Draw(life, random);
    if (progress >= 1) return std::nullopt;

    // Each particle of a burst has its own share of the angle, so that even a few of them leave no gap.
    const float share = number < burst ? (number + random.Value()) / burst : random.Value();
    // In a burst of 4 over 0 to 360 degrees, number 2 gets a share from 0.5 to 0.75 and heads
    // between 180 and 270.
    const float heading = glm::radians(glm::mix(angle.x, angle.y, share));
    const Vec2 direction{std::cos(heading), std::sin(heading)};
    const Motion motion = Fly(direction * Draw(speed, random), gravity, drag, age);

    Vec2 position = at + direction * Draw(radius, random) + motion.distance;
    for (const int axis : {0, 1}) {
        // The box is centred on `at`, so this adds at most half its extent either way.
        position[axis] += box[axis] * (random.Value() - 0.5f);
        const float hertz = Draw(swayHertz, random);
        position[axis] += sway * Wave(hertz, age, random);
    }

    float degrees = Draw(rotation, random);
    degrees += Draw(spin, random) * age;
    // Follows the velocity of this moment, bent by gravity and drag, with rotation and spin added
    // on top.
    if (align) degrees += glm::degrees(std::atan2(motion.velocity.y, motion.velocity.x));

    // The drawn size is a width: 32 for a sprite 64 wide scales both axes by 0.5, before flutter.
    Vec2 stretch = scale.At(progress) * (Draw(size, random) / sprite.Size().x);
    // The wave passes through 0 into negative values, so the sprite thins, turns upside down and
    // comes back.
    if (flutter > 0) stretch.y *= Wave(flutter, age, random);
    return Particle{birth, Transform::Of(position, degrees, stretch), ColorAt(progress, random)};
}

Color Emitter::ColorAt(float progress, Random& random) const {
    const float along = progress * static_cast<float>(gradient.size() - 1);
    const auto stop = static_cast<std::size_t>(along);
    // With 3 stops and progress 0.75, `along` is 1.5: half-way from stop 1 to stop 2. The `min`
    // keeps a gradient of one colour within its list.
    const Color aged = Color::Mix(gradient[stop], gradient[std::min(stop + 1, gradient.size() - 1)], along - stop);
    return random.Pick(colors) * aged * Color().WithAlpha(std::clamp(alpha.At(progress).x, 0.f, 1.f));
}
