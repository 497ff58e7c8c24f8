#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/panels/panel_manager.h"
#include "engine/core/record.h"

class AttentionBadge;
class PresentMenuPanel;

/// A row of "present_index".
struct PresentData {
    int id = 0;
    /// Shown as it comes, like the date.
    std::string text;
    /// One of the types of `CommonRewardManager`.
    std::string present_type;
    int present_type_arg = 0;
    int present_count = 0;
    std::string limit_date;
    RECORD_FIELDS(id, text, present_type, present_type_arg, present_count, limit_date)
};

/// The present box. The server lists the player's presents until they expire, and only the save knows which of them
/// were claimed. The list is fetched when the battle opens or resumes, and when the box is opened.
class PresentManager final : public PanelManager<PresentManager, PresentMenuPanel> {
public:
    PresentManager();

    const std::vector<PresentData>& Waiting() const { return availablePresentDataList; }
    /// Never calls back once the service has closed, or while the server is down.
    Routine CheckServerData(std::function<void()> callback = {});

    void ShowMenuPanel() override;
    void UpdateMenuPanel() override;
    void SetConfigMenuBadgeObj(AttentionBadge& badge);

    void OnPresentGetButtonClick(const PresentData& present);
    void OnAllClaimButtonClick();

private:
    void OnStart() override { CheckServerData(); }
    void OnResume() override;
    void UpdateBadgeState();
    bool OpenAssetDownloadConfirmIfNeeded();
    /// By value, as claiming changes the waiting list.
    void Claim(std::vector<PresentData> presents);
    static bool ExecPresentGet(const PresentData& present);

    std::vector<PresentData> availablePresentDataList;
    Handle<AttentionBadge> configMenuBadgeObj;
};
