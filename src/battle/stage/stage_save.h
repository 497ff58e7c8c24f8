#pragma once

/// What the stage loop keeps in the save beside the stage record. A dungeon id of 0 is the current dungeon.
class StageSave {
public:
    /// An enemy of the saved record is on the field.
    static bool IsExistEnemy(int dungeonId = 0);
    static void SetIsExistEnemy(bool exists, int dungeonId = 0);
    /// A boss was lost, and the stage stands empty until the player asks for it again.
    static bool IsWaitingRevenge(int dungeonId = 0);
    static void SetIsWaitingRevenge(bool waiting, int dungeonId = 0);
    /// Forgets the stage being fought, so that the next scene builds one anew.
    static void ClearCurrentStageData(int dungeonId = 0);

    /// The stage whose clearing beats the record of an earlier run; 0 for none.
    static int GetStageRecordUpdateNoticeStage(int dungeonId = 0);
    static void UpdateStageRecordUpdateNoticeStage(int dungeonId = 0);
    static void ClearStageRecordUpdateNoticeStage(int dungeonId = 0);
    /// Whether the next stage begins with a share box.
    static bool GetForcePopShareBoxState();
    static void SetForcePopShareBoxState(bool force);

    static int GetLastLoseStage(int dungeonId = 0);
    static void SetLastLoseStage(int stage, int dungeonId = 0);
    static void ClearLastLoseStage(int dungeonId = 0) { SetLastLoseStage(0, dungeonId); }

    /// The videos watched on the revenge panel in this run. What remains of their limit may be negative.
    static int GetBossLoseVideoUseCount(int dungeonId = 0);
    static int GetBossLoseVideoUseCountRemainNum(int dungeonId = 0);
    static void IncrementBossLoseVideoUseCount(int dungeonId = 0);
    static void ClearBossLoseVideoUseCount(int dungeonId = 0);

    static void UpdateLastPauseDate();
};
