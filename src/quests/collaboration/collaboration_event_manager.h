#pragma once

#include <vector>

#include "engine/scene/singleton_component.h"
#include "quests/collaboration/cropro_answers.h"

class Button;

/// The server's campaigns, fetched as the battle scene starts, and the button that lists them. They are offered only in
/// Japanese, and only in the default dungeon.
class CollaborationEventManager final : public SingletonComponent<CollaborationEventManager> {
public:
    struct Response {
        std::vector<GetCroproCampaignsRequest> campaigns;
        RECORD_FIELDS(campaigns)
    };

    bool IsExistId(int id) const;
    std::vector<GetCroproCampaignsRequest> GetAcceptingList() const;
    /// Those that have yet to start are among them.
    std::vector<GetCroproCampaignsRequest> GetEndList() const;

    /// Opens the list. A player too new to have been asked for downloads first fetches the campaigns' pictures.
    void OnClickButton();

private:
    void OnStart() override;

    Handle<Button> button;
    Response response;
    bool isChecking = false;
};
