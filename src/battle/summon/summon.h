#pragma once

#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/node.h"

class Figure;
class ParticleEffect;

/// A spirit that a skill calls to the enemy's side, and that strikes it ten times a second until it is sent away. It
/// goes by the stage's clock, so a pause costs it blows.
class Summon final : public Node {
public:
    enum class BALL_TYPE { NORMAL, CRITICAL };

    struct Kind {
        std::string_view figure;
        std::string_view effect;
        std::string_view hitEffect;
        BALL_TYPE ballType;
        /// Seconds until its first blow.
        float delay;
        /// Where it hovers, from the target.
        Vec2 perch;
    };

    /// The summon of that number, which is a skill's effect argument; null when there is none.
    static Summon* Call(int number, Vec2 target);
    explicit Summon(const Kind& kind);

    void SetTargetObj(Vec2 targetObj) { position = targetObj; }
    void AppearStage();
    /// It stops at once, and is gone when its effect has died down.
    Routine RemoveFromStage();

private:
    void OnStart() override;
    void Update() override;
    void Strike();

    Kind kind;
    Handle<Figure> body;
    Handle<ParticleEffect> effect;
    float timer = 0;
    bool isCanShot = false;
};
