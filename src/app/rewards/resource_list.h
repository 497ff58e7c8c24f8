#pragma once

#include <string>

#include "app/rewards/resource_container.h"

/// A whole bundle, centred, so many to a line.
class ResourceList final : public Chainable<ResourceList, Grid> {
public:
    explicit ResourceList(int columns) : Chainable(columns) { Centered().Gap(theme.gapSmall); }

    /// Each replaces what it showed. Rewards open their details when tapped; costs say how many are held.
    ResourceList& SetRewards(int bundleId, ResourceContainer::SIZE size = ResourceContainer::SIZE::NORMAL);
    ResourceList& SetCosts(int bundleId);
};

/// A title as it appears among rewards.
class ResourceTitleContainer final : public Widget {
public:
    static ResourceTitleContainer& CreateInstance() { return Make<ResourceTitleContainer>(); }

    ResourceTitleContainer& SetTitle(int titleId);
};

/// A row of a list of rewards: what is to be reached, what it pays, and a tick once it has.
class TextResourceMenuContainer final : public Widget {
public:
    TextResourceMenuContainer();

    void SetData(std::string textString, int resourceTableId, bool isDispCheckMark);

private:
    Handle<Label> text;
    Handle<ResourceList> rewards;
    Handle<Image> checkMark;
};

namespace ui {

inline ::ResourceList& ResourceList(int columns = 5) {
    return Make<::ResourceList>(columns);
}

} // namespace ui
