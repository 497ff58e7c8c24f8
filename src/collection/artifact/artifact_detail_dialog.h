#pragma once

#include "collection/detail/detail_dialog.h"

struct UserArtifactData;

/// The sheet of an artifact: its picture and lore, and what it gives while equipped and while owned.
class ArtifactDetailDialog final : public DetailDialog {
public:
    ArtifactDetailDialog(int artifactId, SelectMenuMode mode);

    /// A filled sheet, for the caller to show. Level 0 stands for the saved level, or for 1 in a sample.
    static ArtifactDetailDialog& GetDetailDialog(int artifactId, SelectMenuMode mode, int lv = 0,
                                                 std::string notice = {});
    /// The panel's sheet, whose buttons equip, level and share.
    static void ShowOwnCopy(int artifactId, SelectMenuMode mode);

private:
    void UpdateDetailDialogData(int level = 0);
    std::string StatusText(const UserArtifactData& artifact, const std::vector<EffectData>& effects) const;
    void CarryOut(std::string_view buttonName);

    Handle<Image> image;
    Handle<Label> spStatusText;
    Handle<Widget> passiveSection;
    Handle<Label> passiveText;
};
