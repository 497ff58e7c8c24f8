#pragma once

#include <string>

#include "engine/scene/node.h"

class SpriteNode;
struct StageData;

/// The cavern that a stage is fought in: its picture, its floor, what drifts through its air, and the aura behind the
/// enemy. A new cavern fades in over the old one.
class StageBackdrop final : public Node {
public:
    StageBackdrop();

    void SetStageBg(const StageData& record);
    /// One of `content/effects/`; the empty name, or one without an effect, removes it.
    void SetEnemyEffect(const std::string& effectName);

private:
    std::string bgSprite;
    std::string groundSprite;
    std::string enemyEffectName;
    Handle<Node> cavern;
    Handle<Node> enemyEffectObj;
};
