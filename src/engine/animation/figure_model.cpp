/*
 * Builds a figure's shared model from its JSON, its rig and its sprites. The rig comes first,
 * because joints, parts and markers are stored by index into its targets. A missing rig or sprite
 * gives null for the whole figure, while a bone name that finds no target just leaves the index
 * empty.
 */
#include "engine/animation/figure_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/parse_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/json.h"

namespace {

/// A bone that the figure gives no joint turns about its parent's.
std::vector<Vec2> ReadJoints(const Json& json, const Rig& rig) {
    std::vector<Vec2> joints;
    for (const Rig::Target& target : rig.targets) {
        // Reads the parent's joint from the list being filled, so parents must precede their
        // children in the rig.
        joints.push_back(ReadPair(json[target.name], target.parent ? joints[*target.parent] : Vec2(0)));
    }
    return joints;
}

FigureModel::Part ReadPart(const Json& json, const Rig& rig, Sprite sprite) {
    FigureModel::Part part;
    part.sprite = std::move(sprite);
    part.bone = rig.FindTarget(Rig::Kind::Bone, json["bone"].AsString());
    part.target = rig.FindTarget(Rig::Kind::Part, json["name"].AsString());
    for (const Json& skin : json["skins"].Items()) part.skins.push_back(skin.AsString());
    part.hidden = json["hidden"].AsBool();
    return part;
}

} // namespace

bool FigureModel::Part::ShowsIn(std::string_view skin) const {
    return skins.empty() || std::ranges::find(skins, skin) != skins.end();
}

std::shared_ptr<const FigureModel> FigureModel::Load(std::string_view path) {
    // Only this overload goes through `ParseOnce`; the one below builds a new model on each call.
    return ParseOnce<FigureModel>(path, [&] { return Load(Resources::Instance(), path); });
}

std::shared_ptr<const FigureModel> FigureModel::Load(AssetSource& source, std::string_view path, AssetSource* rigs) {
    // A missing file and an unreadable one both end as JSON without parts, which the next check
    // turns into null.
    const Json json = Json::Parse(source.Read(fmt::format("{}.json", path)).value_or("")).value_or(Json());
    if (json["parts"].Items().empty()) return nullptr;

    auto model = std::make_shared<FigureModel>();
    model->rig = Rig::Load(json["rig"].AsString(), rigs);
    if (!model->rig) return nullptr;
    const Rig& rig = *model->rig;

    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0: the whole path is the
    // name.
    model->name = path.substr(path.rfind('/') + 1);
    model->firstSkin = json["skin"].AsString();
    model->joints = ReadJoints(json["joints"], rig);
    model->restPoses.resize(rig.targets.size());
    for (const Json& entry : json["parts"].Items()) {
        const Sprite sprite = source.FindSprite(fmt::format("{}/{}", path, entry["name"].AsString()));
        if (!sprite) return nullptr;
        const Part& part = model->parts.emplace_back(ReadPart(entry, rig, sprite));
        // `Figure` ignores `hidden` for a part with a target, so the rest pose must carry it.
        if (part.hidden && part.target) model->restPoses[*part.target].alpha = 0;
    }
    for (const Json& entry : json["markers"].Items()) {
        const auto bone = rig.FindTarget(Rig::Kind::Bone, entry["bone"].AsString());
        model->markers.push_back({entry["name"].AsString(), bone, ReadPair(entry["at"])});
    }
    return model;
}
