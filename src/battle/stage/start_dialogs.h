#pragma once

struct BattleMode;

/// What opens by itself around the battle, and in which order, so that a player is never met by a pile of dialogs.
namespace start_dialogs {

/// The first that is due of: the tutorial gacha, the monthly bonus, the review prompt and the news. None in a mode.
void OnSceneStart(const BattleMode& mode);
/// For a scene that opens on a stage without a countdown.
void CheckServerNotices();
/// For each enemy that takes the field.
void OnStageStart();

/// True when it showed a dialog. It refreshes the bonus's effect even when it may show none.
bool CheckMonthBonus(bool dialogAllowed);
void CheckLoginBonus(const BattleMode& mode);

} // namespace start_dialogs
