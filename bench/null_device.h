#pragma once

#include <benchmark/benchmark.h>

#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/render/render_device.h"

/// Takes a frame's triangles and does nothing with them.
class NullDevice final : public RenderDevice {
    void BeginFrame(int, int) override {}
    void Draw(const DrawCall& call) override { benchmark::DoNotOptimize(call.vertices.data()); }
    void EndFrame() override {}
};

/// An ordinary enemy of the current stage that outlasts any measurement, so that no boss's entrance or fall comes
/// between.
inline void FaceAnEndlessEnemy() {
    StageData enemy = *StageManager::Instance().CurrentStage();
    enemy.enemyType = EnemyType::normal;
    enemy.enemyHp = *BigInt::Parse(std::string(70, '9'));
    EnemyManager::Instance().CreateNewEnemy(enemy, enemy.enemyHp);
}
