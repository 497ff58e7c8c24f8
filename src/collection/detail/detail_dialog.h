#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/sheet_canvas.h"
#include "collection/detail/select_menu_mode.h"
#include "engine/core/named_enum.h"

class PriceButton;
class StarRow;
struct EffectData;
struct ResourceTableMaster;

/// The sheet of one servant or artifact. From top to bottom: a stage that shows it off, what a subclass has to say
/// about it, the level-up area and the buttons.
///
/// The sheet sells extra success percent and rolls for the level-up, but pays no cost and raises no level. It reports
/// to its owner by name: "lvup", "limitBreak" or "lvup_failure" after a roll, and "select", "unEquip", "trade", "share"
/// or "close" on a press.
class DetailDialog : public SheetCanvas {
public:
    NAMED_MEMBER_ENUM(DETAIL_DIALOG_TYPE, SERVANT, ARTIFACT);
    using Callback = std::function<void(std::string_view buttonName)>;

    virtual void Show();
    virtual void Hide() { Destroy(); }
    /// Shows it with a trade button at that price in god balls. The caller spends and grants.
    void ShowForTrade(int tradeCost, std::function<void(bool traded)> callback);
    /// An order of 0 leaves it above every dialog made so far.
    void ShowOnLayer(SortingLayer layer, int orderInLayer);
    void SetSortingLayer(SortingLayer layer) { sorting->layer = layer; }
    void SetOrderInLayer(int order) { sorting->order = order; }

    void SetButtonClickCallback(Callback callback) { buttonClickCallback = std::move(callback); }
    void SetRarity(int rarity);
    /// An empty text hides the line.
    void SetNotice(std::string text);

    void SetLvUpResources(const std::vector<ResourceTableMaster>& rows);
    void DeleteAllLvUpResourcesItem() { lvUpResourceContainer->DestroyChildren(); }
    void SetIsCanLvUp(bool flag);
    void UpdateLvUpButtonState(bool flag);
    /// Also takes back whatever percent was about to be bought.
    void SetSuccessPer(int basePer, int bonusAddPer);
    /// The percent bought for this attempt.
    int AddSuccessPer() const { return currentAddSuccessPer; }

    /// "minus" or "plus".
    void OnPerChangeButtonClick(std::string_view type);
    void OnButtonClick(std::string_view buttonName);
    /// Crystals are spent by then and the outcome is not yet reported, so nothing may close the sheet.
    bool IsRolling() const { return animationCoverObj->IsActive(); }

    const DETAIL_DIALOG_TYPE dialogType;
    const int id;
    const SelectMenuMode MenuMode;

protected:
    DetailDialog(DETAIL_DIALOG_TYPE type, int collectibleId, SelectMenuMode mode);

    /// Whether the player's own copy is shown, and not a sample or another player's.
    bool IsOwnCopy() const { return MenuMode == SelectMenuMode::NONE || IsFromPanel(); }
    bool IsFromPanel() const { return MenuMode == SelectMenuMode::IN_DECK || MenuMode == SelectMenuMode::OUT_DECK; }
    bool IsSample() const { return MenuMode == SelectMenuMode::LOOK_ONLY || MenuMode == SelectMenuMode::TRADE; }

    /// Puts a button before the one that equips or removes.
    void AddAction(Button& button);
    void SetLevel(int level, int maxLevel);
    /// Fills the level-up area with the next step, or says that there is none.
    void SetLvUpStep(int resourceTableId, int basePer, int bonusAddPer, bool isLimitBreak = false);
    void SetLvMax();
    /// Shares the screen with a message made of the key's text, the name, the stars, the level and the description.
    void Share(std::string_view messageKey, const std::string& collectibleName, std::string_view analyticsName) const;

    static constexpr std::string_view gainColor = "#1ad298";
    static constexpr std::string_view lockedColor = "#ADADAD";
    static constexpr std::string_view plainColor = "#ffffff";
    static std::string Colored(std::string_view color, const std::string& text);
    /// Grey while it is not open, and otherwise followed by what the next level makes of it.
    static std::string EffectLine(const EffectData& effect, bool showNextLevel);
    static Label& EffectList();
    /// Turning rays for behind the collectible, in the colour of its rarity.
    static Widget& Halo(int rarity, float side);

    int lv = 0;
    /// For the subclass to fill or place.
    Handle<Widget> stage;
    Handle<StarRow> rarityNode;
    Handle<Label> descText;

private:
    Button& NamedButton(Button& button, const char* buttonName);
    Widget& BuildLvUpArea();
    void BuildActions();
    int TotalSuccessPer() const { return baseSuccessPer + currentAddSuccessPer + bonusAddSuccessPer; }
    void UpdateSuccessPerState();
    Routine ExecLvUp(std::string buttonName);
    Routine PlayLvUpAnimation(int rolled);
    void Report(std::string_view buttonName);

    Handle<Box> actionRow;
    Handle<Label> lvText;
    Handle<Gauge> lvGauge;
    Handle<Label> noticeText;
    Handle<Box> lvUpCard;
    /// The costs, the chance and the button; the costs leave it when they are many.
    Handle<Box> lvUpRow;
    Handle<Box> lvUpResourceContainer;
    Handle<Widget> perContainer;
    Handle<Label> perText;
    Handle<Label> bonusPerText;
    Handle<Label> perUpCostText;
    Handle<Button> perMinusButton;
    Handle<Button> perPlusButton;
    Handle<Button> lvUpButton;
    Handle<Button> limitBreakButton;
    Handle<PriceButton> tradeButton;
    Handle<Widget> animationCoverObj;
    Handle<Widget> effectPosObj;

    Callback buttonClickCallback;
    int baseSuccessPer = 0;
    int currentAddSuccessPer = 0;
    int bonusAddSuccessPer = 0;
    int requireCrystalNum = 0;
    bool isCanLvUp = false;
};
