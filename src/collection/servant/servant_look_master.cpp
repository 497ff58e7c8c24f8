/*
 * Finds the poses, faces and voice lines of a servant's preview, and draws one at random where
 * several fit.
 */
#include "collection/servant/servant_look_master.h"

#include "engine/core/random.h"
#include "foundation/chance/loot_box.h"
#include "foundation/device/kt_log.h"

bool ServantSpineMasterManager::IsValidStorySpine(std::string_view spineName) const {
    const auto has = [&](int type) {
        return Find(&ServantSpineMaster::spine_name, spineName, &ServantSpineMaster::type, type) != nullptr;
    };
    return has(ServantSpineMaster::pose) && has(ServantSpineMaster::face);
}

// The empty check comes first, so there is always a row to draw from and dereference.
std::string ServantSpineMasterManager::Pick(std::string_view spineName, int type) const {
    const auto choices = Where(&ServantSpineMaster::spine_name, spineName, &ServantSpineMaster::type, type);
    return choices.empty() ? "" : Random::Instance().Pick(choices)->arg;
}

const PreviewVoiceMaster* PreviewVoiceMasterManager::GetRandomVoice(int id) const {
    const auto lines = Where(&PreviewVoiceMaster::preview_voice_id, id);
    // An id without rows is logged and answered with null, which the caller has to check before it
    // plays anything.
    if (lines.empty()) {
        KTLog::Error("不正なpreview_voice_id");
        return nullptr;
    }
    return Utility::PickByWeight(lines);
}
