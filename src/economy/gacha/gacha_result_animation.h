#pragma once

#include "economy/gacha/gacha_animation_master.h"
#include "economy/gacha/gacha_draw.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"

class Animator;
class Figure;
class SpriteNode;

/// The scene before a draw's result. A servant strikes a crystal, which then cracks and changes colour once for each
/// blow, and bursts. Who strikes, and the colour that it reaches, give away the rarest thing inside.
/// The broad motions are the rig "gacha_scene".
class GachaResultAnimation final : public Canvas {
public:
    explicit GachaResultAnimation(const GachaAnimationMaster& look);

    /// Null only when the table is empty.
    static const GachaAnimationMaster* SelectAnimationMaster(const GachaResults& results);
    /// The crystal's look after that answer, from 0, out of so many.
    static int CrystalIndex(int answer, int answerCount, int finalCrystal);

    Routine PlayAttackAnimation();

private:
    void BuildCrystal(Node& stage);
    void LoadServant(Node& stage);
    Routine Strike();
    void Answer(int answer, int answerCount);
    void PlayCrystalLight(int index);
    void UpdateCrystalMaterial(int index);
    void Burst();

    const GachaAnimationMaster& look;
    Handle<Animator> animator;
    Handle<Figure> attacker;
    Handle<Node> camera;
    /// Effects play behind the crystal where its colour must stay in sight, and otherwise before it.
    Handle<Node> backlight;
    Handle<Node> effects;
    Handle<SpriteNode> crystal;
    Handle<SpriteNode> cracks;
    Handle<SpriteNode> rays;
    Handle<SpriteNode> glow;
    Handle<SpriteNode> circle;
};
