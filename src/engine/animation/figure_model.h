#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/sprite.h"

/// What all copies of a figure share: its pictures, and where they hang on its rig. Points are in canvas units from
/// the feet, which is also where every part's sprite has its pivot.
struct FigureModel {
    struct Part {
        Sprite sprite;
        /// Indices into the rig's targets: the bone that moves it, and itself if any animation fades it.
        std::optional<std::size_t> bone;
        std::optional<std::size_t> target;
        std::vector<std::string> skins;
        bool hidden = false;

        bool ShowsIn(std::string_view skin) const;
    };
    struct Marker {
        std::string name;
        std::optional<std::size_t> bone;
        Vec2 point;
    };

    std::string name;
    std::shared_ptr<const Rig> rig;
    /// Both have an entry for each of the rig's targets.
    std::vector<Vec2> joints;
    std::vector<Pose> restPoses;
    std::vector<Part> parts;
    std::vector<Marker> markers;
    std::string firstSkin;

    /// A built-in figure, such as "Prefab/servant/servant_default". Null when it is missing or damaged.
    static std::shared_ptr<const FigureModel> Load(std::string_view path);
    /// The same from a bundle. Its rig is looked for in `rigs` first.
    static std::shared_ptr<const FigureModel> Load(AssetSource& source, std::string_view path,
                                                   AssetSource* rigs = nullptr);
};
