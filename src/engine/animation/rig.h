#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"

class AssetSource;

/// How far a bone or a part is from its rest.
struct Pose {
    /// In canvas units.
    Vec2 move{0, 0};
    float rotate = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

/// One animation of a rig.
struct Clip {
    enum class Property { Move, Rotate, Scale, Alpha };
    struct Channel {
        /// An index into the rig's `targets`.
        std::size_t target;
        Property property;
        Curve curve;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Event> events;

    /// Sets what it animates and leaves the rest, so that clips can be laid over one another.
    void Apply(float time, std::span<Pose> poses) const;
};

/// The bones, animations and states that figures share. docs/content.md describes the file.
struct Rig {
    enum class Kind { Bone, Part };
    /// Something that clips move.
    struct Target {
        std::string name;
        Kind kind;
        std::optional<std::size_t> parent;
    };
    struct State {
        std::string clip;
        std::string next;
    };
    struct Transition {
        std::string trigger;
        std::vector<std::string> from;
        std::optional<int> index;
        std::string to;
    };

    /// A bone comes after its parent.
    std::vector<Target> targets;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, State, std::less<>> states;
    std::vector<Transition> transitions;
    std::string start;

    /// Null when the text is not a sound rig.
    static std::shared_ptr<const Rig> Parse(std::string_view text);
    /// The rig of that name in the bundle if there is one, else the built-in one. Null, and a miss, when both lack it.
    static std::shared_ptr<const Rig> Load(std::string_view name, AssetSource* bundle = nullptr);

    std::optional<std::size_t> FindTarget(Kind kind, std::string_view name) const;
};
