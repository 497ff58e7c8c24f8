#pragma once

#include <string>
#include <vector>

#include "app/panels/panel_manager.h"
#include "engine/core/record.h"
#include "foundation/net/network_helper.h"

class ServerNewsPanel;

struct ServerNewsData {
    int id = 0;
    std::string title;
    std::string body;
    std::string link_url;
    std::string image_url;
    /// The date, as it is to be shown.
    std::string created;
    RECORD_FIELDS(id, title, body, link_url, image_url, created)
};

/// Shows the operator's articles: from the settings, and at the start of play when one of them is new to the player.
class ServerNewsManager final : public PanelManager<ServerNewsManager, ServerNewsPanel> {
public:
    using Articles = std::vector<ServerNewsData>;

    ServerNewsManager();

    Routine ShowConfigNews();
    Routine CheckAndShowPopUpNews();

    /// Whether the article has been listed before.
    static bool GetServerNewsDispFlag(int id);
    static void AddServerNewsDispFlag(int id);
    /// The address that an article's link opens. Only our own web pages are told who the player is.
    static std::string LinkToOpen(const std::string& link);

private:
    Reply<Articles> GetServerNewsDataList();
    void Show(const Articles& articles);
};
