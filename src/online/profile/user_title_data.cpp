/*
 * Holds the player's title record in memory and writes it back after each change. `Instance` hands
 * out one record bound to the current save, and the functions that change it end in `Save`, which
 * stores all its fields together under one key. Code that sets a field directly has to call `Save`
 * itself.
 */
#include "online/profile/user_title_data.h"

#include <algorithm>

#include "foundation/save/local_data.h"

namespace {

constexpr std::string_view saveKey = "USER_TITLE";

// The wrapper makes loading part of construction: a plain UserTitleData would start out empty. Its
// type is also what `Destroy` names to drop the loaded record.
struct LoadedTitles {
    UserTitleData record = LocalData::LoadFromEs2<UserTitleData>(saveKey);
};

} // namespace

// Ask for it anew after `Destroy`, a restore or a wipe rather than hold on to the reference.
UserTitleData& UserTitleData::Instance() {
    return SaveBound<LoadedTitles>().record;
}

void UserTitleData::Destroy() {
    SaveDependents::Instance().Drop<LoadedTitles>();
}

bool UserTitleData::HasTitle(int titleId) const {
    return std::ranges::find(data, titleId) != data.end();
}

void UserTitleData::AddTitle(int titleId) {
    if (HasTitle(titleId)) return;
    data.push_back(titleId);
    Save();
}

void UserTitleData::RemoveTitle(int titleId) {
    // Nothing is written when the title was not owned.
    if (std::erase(data, titleId) > 0) Save();
}

void UserTitleData::SetTitle(int titleId) {
    CurrentTitle = titleId;
    Save();
}

void UserTitleData::SetNotAppliedGachaData(int gachaId) {
    notAppliedGachaData = gachaId;
    Save();
}

void UserTitleData::Save() const {
    LocalData::SaveToES2(*this, saveKey);
}
