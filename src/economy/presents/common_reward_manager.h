#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

/// Grants, names and pictures a reward that is given as a present type, an argument and a count. The types are:
///
/// - "servant", "artifact", "material", "item", "stamp", "crystal", "relic", "god_ball" and "god_juice", all in lower
/// or
///   all in upper case;
/// - "title" and "vip";
/// - the packs: "iapitem", "iapitemseason" and "iapsppack".
///
/// Any other grants nothing, and has neither name nor picture.
class CommonRewardManager final {
public:
    CommonRewardManager() = delete;

    /// False, with nothing granted, when the reward has to wait for another to be used first.
    static bool ExecRewardGet(std::string_view type, int arg, int count);
    static std::string GetRewardDispText(std::string_view type, int arg, int count);
    static Sprite GetRewardSprite(std::string_view type, int arg);

    /// Whether it is a servant or an artifact that this device cannot show without a download.
    static bool NeedsAssets(std::string_view type, int arg);
};
