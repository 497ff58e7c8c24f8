/*
 * Steps a Box2D world in fixed lengths and keeps it in agreement with the scene's nodes.
 * `Physics::Step` first lets the enabled bodies take up changes made to their nodes, then
 * simulates, then writes the results back to the nodes. A `CircleBody` joins the list in
 * `OnEnable` and leaves it in `OnDisable`. Bodies and walls share ownership of the world, so they
 * can still destroy their Box2D bodies after `Physics` itself is gone.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <numbers>

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include "engine/core/registry.h"
#include "engine/scene/node.h"

namespace {

constexpr float stepLength = 1.f / 60;
constexpr float mostOwed = 4 * stepLength; // after a hitch, catching up in full would cause the next one
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace

Physics::Physics() : world(std::make_shared<b2World>(b2Vec2(0, -9.81f))) {}

Physics::~Physics() = default;

Physics& Physics::Instance() {
    return Shared<Physics>();
}

void Physics::SetGravity(Vec2 gravity) {
    world->SetGravity(ToBox(gravity));
}

void Physics::Step(float seconds) {
    // Time that passes without bodies is dropped, not owed.
    if (bodies.empty()) return;
    for (CircleBody* body : bodies) body->FollowNode();
    // Rounding to the nearest step keeps a frame that is a hair short from standing still.
    for (owed = std::min(owed + seconds, mostOwed); owed > stepLength / 2; owed -= stepLength) {
        // Counted in steps, 1.6 owed runs twice and leaves -0.4, which shortens what the next
        // frame owes; 0.4 runs nothing and is kept. The cap allows four steps in one call.
        world->Step(stepLength, velocityIterations, positionIterations);
    }
    for (CircleBody* body : bodies) body->MoveNode();
}

std::vector<Node*> Physics::QueryPoint(Vec2 point, std::string_view layer, float margin) const {
    std::vector<std::pair<float, Node*>> hits;
    for (CircleBody* body : bodies) {
        if (!body->IsEnabled() || body->shape.layer != layer) continue;
        // Measured from the circle's edge, so it is negative inside: 0.1 from the centre of a
        // radius of 0.25 gives -0.15.
        const float gap = glm::distance(point, body->GetNode().WorldPosition()) - body->shape.radius;
        if (gap <= margin) hits.emplace_back(gap, &body->GetNode());
    }
    // Among equal gaps, the body enabled first stays first.
    std::ranges::stable_sort(hits, {}, &std::pair<float, Node*>::first);

    std::vector<Node*> nodes;
    nodes.reserve(hits.size());
    for (const auto& [gap, node] : hits) nodes.push_back(node);
    return nodes;
}

CircleBody::CircleBody(Shape given) : shape(std::move(given)), world(Physics::Instance().world) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Stays out of the simulation until `OnEnable` has put it where the node is.
    definition.enabled = false;
    definition.angularDamping = shape.spinDrag;
    definition.fixedRotation = shape.keepsUpright;
    body = world->CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = shape.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.restitution = shape.bounce;
    fixture.friction = shape.friction;
    // Box2D works out the mass as density times area, so the wanted mass is divided by the
    // circle's area. Mass 1 at radius 0.5 needs a density of about 1.27. The radius must not be 0.
    fixture.density = shape.mass / (std::numbers::pi_v<float> * shape.radius * shape.radius);
    body->CreateFixture(&fixture);
}

CircleBody::~CircleBody() {
    world->DestroyBody(body);
}

Vec2 CircleBody::Velocity() const {
    return FromBox(body->GetLinearVelocity());
}

void CircleBody::SetVelocity(Vec2 velocity) {
    body->SetLinearVelocity(ToBox(velocity));
}

void CircleBody::SetSpin(float degreesPerSecond) {
    body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void CircleBody::AddForce(Vec2 force) {
    // Even a zero force would wake a sleeping body, so it is skipped.
    if (force != Vec2(0)) body->ApplyForceToCenter(ToBox(force), /*wake=*/true);
}

void CircleBody::OnEnable() {
    FollowNode();
    body->SetEnabled(true);
    body->SetAwake(true);
    Physics::Instance().bodies.push_back(this);
}

void CircleBody::OnDisable() {
    body->SetAwake(false); // which also brings it to rest for its next use
    body->SetEnabled(false);
    std::erase(Physics::Instance().bodies, this);
}

void CircleBody::FollowNode() {
    const Node& node = GetNode();
    // An unchanged node leaves the body alone, so that it can fall asleep. A disabled body is
    // placed regardless, since `OnEnable` calls this before enabling it.
    if (body->IsEnabled() && node.position == knownPosition && node.rotation == knownRotation) return;
    body->SetTransform(ToBox(node.WorldPosition()), glm::radians(node.rotation));
    body->SetAwake(true);
    knownPosition = node.position;
    knownRotation = node.rotation;
}

void CircleBody::MoveNode() {
    if (!body->IsAwake()) return;
    Node& node = GetNode();
    node.SetWorldPosition(FromBox(body->GetPosition()));
    node.rotation = glm::degrees(body->GetAngle());
    // Remembers the node's own values after the write; otherwise the next `FollowNode` would take
    // this move for an outside change and wake the body.
    knownPosition = node.position;
    knownRotation = node.rotation;
}

Wall::Wall(const Rect& rect) : world(Physics::Instance().world) {
    // The definition's default type is static, so neither gravity nor collisions move the wall.
    b2BodyDef definition;
    definition.position = ToBox(rect.Center());
    body = world->CreateBody(&definition);

    b2PolygonShape box;
    // Box2D wants half extents: a wall of 4 by 2 is passed as 2 and 1.
    box.SetAsBox(rect.Size().x / 2, rect.Size().y / 2);
    body->CreateFixture(&box, /*density=*/0);
}

Wall::~Wall() {
    world->DestroyBody(body);
}
