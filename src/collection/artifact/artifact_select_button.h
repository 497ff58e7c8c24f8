#pragma once

#include <functional>

#include "app/widgets/select_button.h"

struct ArtifactMaster;
struct UserArtifactData;

/// An artifact in its frame, or a frame of the deck that is empty or still closed. While it shows artifact 7, journeys
/// find it as "#artifact_7".
class ArtifactSelectButton final : public SelectButton {
public:
    explicit ArtifactSelectButton(float side = usualSide);

    /// Loose buttons for other screens, labelled with a level or with the name. They can be pressed only when they are
    /// given a callback.
    static ArtifactSelectButton& GetSelectButton(int artifactId, int artifactLv,
                                                 std::function<void(int artifactId, int lv)> clickCallback = {});
    static ArtifactSelectButton& GetSelectButton(int artifactId,
                                                 std::function<void(int artifactId)> clickCallback = {});

    void SetArtifactImages(const ArtifactMaster& master);
    /// An owned artifact with its level.
    void SetSelectButtonData(const UserArtifactData& artifact, bool isPlayChangeAnimation = false);
    void SetVacant();
    /// Takes away what `SetNotOpenState` shows.
    void SetNormalState();
    /// A frame that opens at that stage.
    void SetNotOpenState(int stage);

private:
    Handle<Image> lockImage;
    Handle<Label> openStageText;
};
