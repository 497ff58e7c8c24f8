#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// A pose or a face that an actor can take in the preview.
struct ServantSpineMaster {
    static constexpr int pose = 0;
    static constexpr int face = 1;

    std::string spine_name;
    int type = pose;
    std::string arg;
    RECORD_FIELDS(spine_name, type, arg)
};

using ServantSpineMasterTable = MasterTable<ServantSpineMaster>;

class ServantSpineMasterManager final : public MasterManager<ServantSpineMasterManager, ServantSpineMasterTable> {
public:
    std::vector<const ServantSpineMaster*> Get(std::string_view spineName) const {
        return Where(&ServantSpineMaster::spine_name, spineName);
    }
    /// It has a pose and a face.
    bool IsValidStorySpine(std::string_view spineName) const;
    /// These are empty when it has none.
    std::string GetRandomStoryPose(std::string_view spineName) const {
        return Pick(spineName, ServantSpineMaster::pose);
    }
    std::string GetRandomStoryFace(std::string_view spineName) const {
        return Pick(spineName, ServantSpineMaster::face);
    }

private:
    std::string Pick(std::string_view spineName, int type) const;
};

/// A line of the preview's voice button.
struct PreviewVoiceMaster {
    int preview_voice_id = 0;
    std::string voice_name;
    int weight = 0;
    RECORD_FIELDS(preview_voice_id, voice_name, weight)
};

using PreviewVoiceMasterTable = MasterTable<PreviewVoiceMaster>;

class PreviewVoiceMasterManager final : public MasterManager<PreviewVoiceMasterManager, PreviewVoiceMasterTable> {
public:
    bool IsValid(int id) const { return Find(&PreviewVoiceMaster::preview_voice_id, id) != nullptr; }
    /// One row by weight; null for an id that has none.
    const PreviewVoiceMaster* GetRandomVoice(int id) const;
};

/// What a servant calls as it attacks.
struct VoiceMaster {
    int voice_id = 0;
    std::string attack_1;
    std::string attack_2;
    std::string attack_3;
    RECORD_FIELDS(voice_id, attack_1, attack_2, attack_3)
};

using VoiceMasterTable = MasterTable<VoiceMaster>;

class VoiceMasterManager final : public MasterManager<VoiceMasterManager, VoiceMasterTable> {
public:
    /// Null when there is none.
    const VoiceMaster* Get(int voiceId) const { return Find(&VoiceMaster::voice_id, voiceId); }
    const std::vector<VoiceMaster>& GetAll() const { return All(); }
    int GetAllCount() const { return static_cast<int>(All().size()); }
};
