#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/scene/singleton_component.h"

/// Which kinds of input the stage takes. A kind is enabled while no reason against it is held; as with the stage's
/// clock, reasons are names and are not counted. Most callers want `StagePause`.
class StageStateManager final : public SingletonComponent<StageStateManager> {
public:
    enum class TYPE {
        STAGE_OBJ_TAP,   // balls, pickups and reward boxes
        STAGE_UI_TAP,    // the battle screen's own buttons, skills included
        GLOBAL_MENU_TAP, // the menu bar
        STAGE_OBJ_POP,   // new balls appearing as time passes
    };

    void SetDisableFlag(TYPE type, const std::string& reason) { flagNameList[GetListIndex(type)].insert(reason); }
    void ClearDisableFlag(TYPE type, const std::string& reason) { flagNameList[GetListIndex(type)].erase(reason); }
    void ClearDisableFlags(const std::string& reason) {
        for (std::set<std::string>& reasons : flagNameList) reasons.erase(reason);
    }
    bool IsEnable(TYPE type) const { return flagNameList[GetListIndex(type)].empty(); }
    const std::set<std::string>& DisableReasons(TYPE type) const { return flagNameList[GetListIndex(type)]; }

    static int GetListIndex(TYPE type) { return static_cast<int>(type); }

private:
    std::array<std::set<std::string>, 4> flagNameList;
};
