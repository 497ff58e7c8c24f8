#pragma once

#include "app/dialogs/menu_dialog.h"
#include "app/panels/scroll_menu_panel.h"

class PriceButton;
class ResourceList;
class Showcase;
class HeadBodyTextContainer;
struct MaterialMiningMaster;

/// The mining sites, a card each.
class MaterialMiningPanel final : public ScrollMenuPanel {
public:
    MaterialMiningPanel();

    void Refresh() override;
};

/// Raises a site's level, for a bundle or for crystals. It stays open for the next level.
class MaterialMiningLvUpDialog final : public MenuDialog {
public:
    explicit MaterialMiningLvUpDialog(const MaterialMiningMaster& site);

    /// The callback runs however it is closed.
    void Show(std::function<void()> onClose);
    bool Hide() override;

private:
    void UpdateData();
    void PayWithBundle();
    void PayWithCrystals();
    void LvUp();

    const MaterialMiningMaster& site;
    std::function<void()> closeCallback;

    Handle<Showcase> effectPoint;
    Handle<HeadBodyTextContainer> lvText;
    Handle<HeadBodyTextContainer> detailText;
    Handle<HeadBodyTextContainer> timeText;
    Handle<Box> costSection;
    Handle<ResourceList> costs;
    Handle<Button> normalButton;
    Handle<PriceButton> crystalButton;
    Handle<Label> crystalDescription;
};
