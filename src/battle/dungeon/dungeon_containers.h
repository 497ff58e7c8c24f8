#pragma once

#include <functional>
#include <string>

#include "engine/ui/widget.h"

class Image;
class Label;
class PriceButton;
struct EffectData;
struct StageRewardMaster;

/// A row of the dungeon's panel that offers to grow one effect. Its owner fills in the texts and the price.
class DungeonGrowStatusContainer final : public Widget {
public:
    DungeonGrowStatusContainer();

    void SetData(const EffectData& effect);
    int GetId() const { return id; }
    void SetMainButtonClickAction(std::function<void(DungeonGrowStatusContainer&)> action);

    Handle<Label> descText;
    Handle<Label> lvText;
    Handle<Label> upNumText;
    Handle<PriceButton> mainButton;

private:
    int id = 0;
};

/// A row of the dungeon's panel that shows one reward. Its owner fills in the picture and the texts.
class DungeonRewardContainer final : public Widget {
public:
    DungeonRewardContainer();

    void SetData(const StageRewardMaster&) {}
    void SetDoneStatus(bool isDone);

    Handle<Image> rewardImage;
    Handle<Label> titleText;
    Handle<Label> descText;

private:
    Handle<Label> doneMark;
};

/// Heads the rewards of one stage.
class DungeonRewardSubtitleContainer final : public Widget {
public:
    DungeonRewardSubtitleContainer();

    void SetText(std::string text);

private:
    Handle<Label> titleText;
};
