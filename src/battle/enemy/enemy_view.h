#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class EnemyAnimation;
class Figure;
struct StageData;
namespace utility {
class Wiggler;
}

/// The enemy as it is seen: a monster, a plain picture or a servant turned to face the party. It knows nothing of HP.
class EnemyView final : public Node {
public:
    /// Orders within the enemy's layer: one that has fallen goes behind the next, and the puff of its death between.
    static constexpr int fallenOrder = 0;
    static constexpr int standingOrder = 2;

    /// `servantId` is the body of a record that asks for a servant's.
    EnemyView(const StageData& record, int servantId);

    /// Hops into place.
    void Enter();
    /// Rises out of the dark as a black shape; roars; and steps into the light.
    void Loom();
    void Roar();
    void Reveal();

    /// A servant's body blushes in that colour; a monster flashes white.
    void Flinch(Color blush);
    /// The long death throes of a boss.
    void Collapse();
    /// Plays that death, fades and destroys itself.
    void Vanish(std::string_view trigger);

    bool IsLooming() const { return isLooming; }

private:
    void Trigger(std::string_view trigger);

    /// Takes the entrances, leaving this node to the shaker.
    Handle<Node> bodyNode;
    Handle<Node> body;
    Handle<Figure> figure;
    Handle<EnemyAnimation> picture;
    Handle<utility::Wiggler> wigglerEnemy;
    Tween tint;
    Seconds nextFlash{};
    bool isServant = false;
    bool isLooming = false;
};
