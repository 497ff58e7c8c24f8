#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

struct PlaySeData {
    std::string seName;
    Seconds delay{};
};

/// Plays a list of sound effects, each after its own delay, whenever its node becomes active.
class AutoSePlayer final : public Component {
public:
    explicit AutoSePlayer(std::vector<PlaySeData> seDataList) : seDataList(std::move(seDataList)) {}

private:
    void OnEnable() override;
    Routine Play(PlaySeData data);

    std::vector<PlaySeData> seDataList;
};
