#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

class Sprite;
struct GachaDisplayMaster;
struct GachaMaster;
struct GachaMenuMaster;

namespace gacha {

/// What a draw costs, as its button says it: the amount, "Free", or nothing for a free kind that says nothing.
std::string PriceText(const GachaMaster& gacha, const GachaMenuMaster& button);
/// The crystal or material that a draw is paid in; none for a free kind.
Sprite CostIcon(const GachaMaster& gacha);

} // namespace gacha

/// One gacha's banner: its picture and pickups, its level, the ways to learn more, and a button for each kind of draw.
/// It shows how things stand when it is made, so a list makes its banners anew after a draw.
/// Journeys find it as "#gacha_12", and its draw buttons as "#gacha_12/draw_0" and so on.
class GachaMenuContainer final : public Widget {
public:
    /// The actions are those of `GachaManager::SetMenuPanelGachaList`.
    GachaMenuContainer(const GachaMaster& gacha, std::function<void()> exit, std::function<void()> exec);
    /// The banner as the news announces the gacha: the same, but for the draws and the level that they raise, and on
    /// the surface of the news's row rather than on a card of its own.
    explicit GachaMenuContainer(const GachaMaster& gacha);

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
