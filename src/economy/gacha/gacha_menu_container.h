#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widget.h"

struct GachaDisplayMaster;
struct GachaMaster;
struct GachaMenuMaster;

/// One gacha's banner: its picture and pickups, its level, the ways to learn more, and a button for each kind of draw.
/// It shows how things stand when it is made, so a list makes its banners anew after a draw.
/// Journeys find it as "#gacha_12", and its draw buttons as "#gacha_12/draw_0" and so on.
class GachaMenuContainer final : public Widget {
public:
    /// The actions are those of `GachaManager::SetMenuPanelGachaList`.
    GachaMenuContainer(const GachaMaster& gacha, std::function<void()> exit, std::function<void()> exec);

private:
    Widget& Picture();
    Widget& Caption() const;
    Widget& Pickups();
    static Widget& GetRecommendContainerObj(const GachaDisplayMaster& row);
    Widget& UpdateLvContainer();
    Widget& InformationButtons();
    Widget& DrawButtons();
    Widget& DrawButton(const GachaMenuMaster& button);

    void OnRecommendScrollButtonClick(int step);
    void OnLvDetailButtonClick() const;
    void OnProvideRateButtonClick() const;
    void OnDetailDescButtonClick() const;
    void OnGachaButtonClick(const GachaMenuMaster& button);
    void ExplainShortage();

    const GachaMaster& gachaMaster;
    std::function<void()> gachaExitCallback;
    std::function<void()> gachaExecCallback;
    std::vector<Handle<Widget>> recommendObjList;
    int recommendObjIndex = 0;
};
