/*
 * Turns the JSON text of a rig into targets, clips and a state machine, and gives out the result
 * as a shared, read-only object. `Rig::Parse` reads the three in that order, because channels
 * refer to bones by index and states refer to clips by name. Any reader that returns false makes
 * the whole rig null. `Rig::Load` puts a cache in front of this and prefers a bundle's rig to the
 * built-in one.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/parse_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/misses.h"

namespace {

constexpr std::size_t maxBones = 256;

/// False when a bone's parent is unknown or descends from it.
bool ReadBones(const Json& bones, Rig& rig) {
    if (bones.Size() > maxBones) return false;
    // Each pass places the bones whose parent is already placed, so that parents come first
    // whatever the order in the file. If a hand is listed before its arm, the first pass places
    // the arm and the second the hand. The count is right only while `targets` holds nothing but
    // bones, so this must run before the clips are read.
    while (rig.targets.size() < bones.Size()) {
        const std::size_t placed = rig.targets.size();
        for (const auto& [name, parentName] : bones.Members()) {
            const auto parent = rig.FindTarget(Rig::Kind::Bone, parentName.AsString());
            if ((parent || parentName.IsNull()) && !rig.FindTarget(Rig::Kind::Bone, name)) {
                rig.targets.push_back({name, Rig::Kind::Bone, parent});
            }
        }
        // A pass that places nothing would be followed by others just like it: the bones left over
        // have an unknown parent or form a ring.
        if (rig.targets.size() == placed) return false;
    }
    return true;
}

std::optional<Clip::Property> ParseProperty(std::string_view name) {
    if (name == "move") return Clip::Property::Move;
    if (name == "rotate") return Clip::Property::Rotate;
    if (name == "scale") return Clip::Property::Scale;
    if (name == "alpha") return Clip::Property::Alpha;
    return std::nullopt;
}

bool ReadChannels(const Json& targets, Rig::Kind kind, Rig& rig, Clip& clip) {
    for (const auto& [name, properties] : targets.Members()) {
        // A name not met before gets the index that the next line is about to fill: with 5
        // targets, that is 5. Parts enter the rig only in this way, without a parent. The kind is
        // compared too, so a bone and a part may share a name.
        const std::size_t target = rig.FindTarget(kind, name).value_or(rig.targets.size());
        if (target == rig.targets.size()) rig.targets.push_back({name, kind, std::nullopt});
        for (const auto& [propertyName, keys] : properties.Members()) {
            const std::optional<Clip::Property> property = ParseProperty(propertyName);
            std::optional<Curve> curve = Curve::Parse(keys);
            if (!property || !curve) return false;
            clip.channels.push_back({target, *property, std::move(*curve)});
        }
    }
    return true;
}

bool ReadClips(const Json& animations, Rig& rig) {
    for (const auto& [name, animation] : animations.Members()) {
        Clip& clip = rig.clips[name];
        clip.name = name;
        clip.length = ReadNumber(animation["length"]);
        clip.loop = animation["loop"].AsBool();
        for (const Json& event : animation["events"].Items()) {
            // An event is a pair of time and name, such as 0.5 and "step".
            clip.events.push_back({ReadNumber(event[0]), event[1].AsString()});
        }
        if (clip.length <= 0 || !ReadChannels(animation["bones"], Rig::Kind::Bone, rig, clip) ||
            !ReadChannels(animation["parts"], Rig::Kind::Part, rig, clip)) {
            return false;
        }
    }
    return true;
}

/// False when it names a state or an animation that there is not.
bool ReadStateMachine(const Json& json, Rig& rig) {
    rig.start = json["start"].AsString();
    for (const auto& [name, state] : json["states"].Members()) {
        rig.states[name] = {state["animation"].AsString(), state["next"].AsString()};
    }
    for (const auto& [trigger, choices] : json["triggers"].Members()) {
        for (const Json& choice : choices.Items()) {
            Rig::Transition& transition = rig.transitions.emplace_back();
            transition.trigger = trigger;
            transition.to = choice["to"].AsString();
            for (const Json& from : choice["from"].Items()) transition.from.push_back(from.AsString());
            // Left unset when the key is absent, so that an index of 0 can be told from none.
            if (choice.Has("index")) transition.index = choice["index"].AsInt();
            // The states must all have been read by now, or a sound target would be refused.
            if (!rig.states.contains(transition.to)) return false;
        }
    }
    const auto isStateOrNone = [&](const std::string& name) { return name.empty() || rig.states.contains(name); };
    // A state must name a clip that exists, while `next` and `start` may be empty.
    return isStateOrNone(rig.start) && std::ranges::all_of(rig.states, [&](const auto& state) {
               return rig.clips.contains(state.second.clip) && isStateOrNone(state.second.next);
           });
}

} // namespace

// `poses` runs parallel to the rig's `targets` and must be at least as long, as the index is not
// checked. The time goes to the curves as it is: neither `length` nor `loop` is looked at here.
// Where two channels set the same property of a target, the later one wins.
void Clip::Apply(float time, std::span<Pose> poses) const {
    for (const Channel& channel : channels) {
        const Vec2 value = channel.curve.At(time);
        Pose& pose = poses[channel.target];
        switch (channel.property) {
        case Property::Move: pose.move = value; break;
        case Property::Rotate: pose.rotate = value.x; break;
        case Property::Scale: pose.scale = value; break;
        case Property::Alpha: pose.alpha = std::clamp(value.x, 0.f, 1.f); break;
        }
    }
}

std::shared_ptr<const Rig> Rig::Parse(std::string_view text) {
    const Json json = Json::Parse(text).value_or(Json());
    auto rig = std::make_shared<Rig>();
    const bool sound = json.IsObject() && ReadBones(json["bones"], *rig) && ReadClips(json["animations"], *rig) &&
                       ReadStateMachine(json, *rig);
    // What was read before a failure is dropped with the rig, so the readers need not clean up
    // after themselves.
    return sound ? rig : nullptr;
}

std::shared_ptr<const Rig> Rig::Load(std::string_view name, AssetSource* bundle) {
    // A bundle may be replaced while the game runs, so its rigs are known by their text.
    if (const auto text = bundle ? bundle->Read(fmt::format("{}.json", name)) : std::nullopt) {
        // An unsound rig in the bundle falls through to the built-in one.
        if (auto rig = ParseOnce<Rig>(*text, [&] { return Parse(*text); })) return rig;
    }
    const std::string path = fmt::format("Rig/{}.json", name);
    // The file is read inside the callback, so only on the first request for this path. A failure
    // is remembered, but the miss is reported at each call.
    auto rig = ParseOnce<Rig>(path, [&] { return Parse(Resources::Instance().Read(path).value_or("")); });
    if (!rig) Misses::Report("rig", name);
    return rig;
}

std::optional<std::size_t> Rig::FindTarget(Kind kind, std::string_view name) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].kind == kind && targets[i].name == name) return i;
    }
    return std::nullopt;
}
