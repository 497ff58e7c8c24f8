#pragma once

#include <string>

#include "app/dialogs/menu_dialog.h"
#include "app/rewards/resource_container.h"

/// Says what a currency, a material, a title or a stamp is.
class ResourceTipsDialog final : public MenuDialog {
public:
    ResourceTipsDialog();

    void Show(const ResourceTableMaster& row);
    /// A material, without a count.
    void Show(int materialId);
    void Show(GameMoney::TYPE currency, std::string title, std::string body);

private:
    void Present(std::string title, std::string body);

    Handle<ResourceContainer> icon;
};

/// What a tap on a reward does.
class ResourceDetailDialogUtility final {
public:
    ResourceDetailDialogUtility() = delete;

    /// The detail sheet of a servant or an artifact, and the tips of anything else.
    static void Open(const ResourceTableMaster& row);
};
