#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/behaviour.h"

class b2Body;
class b2World;
class CircleBody;

/// The 2D simulation, in world units. It runs on game time, in fixed steps, before the frame's updates.
class Physics final {
public:
    Physics();
    ~Physics();
    static Physics& Instance();

    void SetGravity(Vec2 gravity);
    void Step(float seconds);

    /// The nodes of that layer's enabled bodies that reach to within `margin` of the point, the nearest first.
    std::vector<Node*> QueryPoint(Vec2 point, std::string_view layer, float margin = 0) const;

private:
    friend class CircleBody;
    friend class Wall;

    std::shared_ptr<b2World> world;
    std::vector<CircleBody*> bodies;
    float owed = 0; // game time not simulated yet
};

/// Lets its node fall, roll and pile up while it is enabled. Moving or turning the node puts the body there.
class CircleBody final : public Component {
public:
    struct Shape {
        float radius = 0.25f;
        /// What `Physics::QueryPoint` finds it by. Bodies of all layers collide.
        std::string layer;
        float bounce = 0.2f;
        float friction = 0.3f;
        float mass = 1;
        /// How quickly spinning dies down.
        float spinDrag = 0.5f;
        bool keepsUpright = false;
    };

    explicit CircleBody(Shape shape);
    ~CircleBody() override;

    const Shape& GetShape() const { return shape; }
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetSpin(float degreesPerSecond);
    /// Pushes during the next step.
    void AddForce(Vec2 force);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void FollowNode();
    void MoveNode();

    Shape shape;
    std::shared_ptr<b2World> world;
    b2Body* body;
    Vec2 knownPosition{0, 0};
    float knownRotation = 0;
};

/// A solid rectangle that never moves, given in world units.
class Wall final : public Component {
public:
    explicit Wall(const Rect& rect);
    ~Wall() override;

private:
    std::shared_ptr<b2World> world;
    b2Body* body;
};
