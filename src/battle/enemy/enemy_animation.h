/*
 * Holds the sprites of one picture enemy and swaps them on timers; where a damage sprite is
 * missing, the current one stays.
 */
#pragma once

#include "engine/render/sprite_node.h"
#include "foundation/assets/sprite_loader.h"

/// An enemy that is a plain picture. It winces by swapping to "<name>_damage" and "<name>_damage2", where it has them.
class EnemyAnimation final : public SpriteNode {
public:
    // The base is built first, so `sprite` is already loaded when `defaultSprite` copies it.
    explicit EnemyAnimation(const std::string& spriteName)
        : SpriteNode(SpriteLoader::LoadStageEnemy(spriteName)),
          defaultSprite(sprite),
          damageSprite(SpriteLoader::Find(spriteName + "_damage", "enemy_stage")),
          damageSprite2(SpriteLoader::Find(spriteName + "_damage2", "enemy_stage")) {}

    void SetDamageSprite() { sprite = damageSprite ? damageSprite : sprite; }
    void SetDamageSprite2() { sprite = damageSprite2 ? damageSprite2 : sprite; }
    void SetDefaultSprite() { sprite = defaultSprite; }

    void Wince() {
        // Drops the swaps still pending from an earlier wince, whose return to the default would
        // cut this one short.
        StopTasks();
        SetDamageSprite();
        After(0.1s, [this] { SetDamageSprite2(); });
        After(0.25s, [this] { SetDefaultSprite(); });
    }

private:
    Sprite defaultSprite;
    Sprite damageSprite;
    Sprite damageSprite2;
};
