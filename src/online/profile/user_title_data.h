#pragma once

#include <vector>

#include "engine/core/record.h"

/// The titles that the player owns and the one on show, kept encrypted. The shop's undrawn pack gacha is kept with
/// them. Every change made through a function is saved at once.
struct UserTitleData {
    static UserTitleData& Instance();
    /// Makes the next `Instance` load the record again. A restore or a wipe does so by itself.
    static void Destroy();

    bool HasTitle(int titleId) const;
    void AddTitle(int titleId);
    void RemoveTitle(int titleId);
    /// 0 shows none.
    void SetTitle(int titleId);

    int GetNotAppliedGachaData() const { return notAppliedGachaData; }
    void SetNotAppliedGachaData(int gachaId);

    void Save() const;

    /// In the order they were received.
    std::vector<int> data;
    int CurrentTitle = 0;
    int notAppliedGachaData = 0;
    RECORD_FIELDS(data, CurrentTitle, notAppliedGachaData)
};
