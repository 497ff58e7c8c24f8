#pragma once

struct StageData;

/// Drops what the kill of that stage's enemy pays: coins, relics, materials, and a rare enemy's item.
void ExecEnemyRewardGet(const StageData& record);
