/*
 * Checks the menu bar and its panels as the frame around the battle: which panels stop the fight,
 * when buttons, counters and badges appear, and what the back key closes. The tests tap the
 * buttons, then ask the managers for the state behind them, such as the paused timer and the kinds
 * of tap the stage accepts. Progress that unlocks a menu is set before the battle is entered.
 */
#include "app/dialogs/menu_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/menu_bar.h"
#include "app/global_menu/stage_header.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/clock/stage_timer.h"
#include "battle/stage/system_disable_master.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/detail/detail_dialog.h"
#include "collection/servant/servant_manager.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "support/journey.h"

namespace {

using Panel = GlobalMenuManager::MENU_PANEL_INDEX;
using enum StageStateManager::TYPE;

class GlobalMenuJourney : public Journey {
protected:
    // The highest stage is raised before entering, so that the bar is built with its buttons
    // already unlocked.
    void EnterWithEveryMenuOpen() {
        GlobalSaveDataManager::UpdateMaxStage(60);
        EnterBattle();
        Wait(0.5s);
    }
    static GlobalMenuManager& Menu() { return GlobalMenuManager::Instance(); }
    // A counter is in the header even while it is hidden, so its visibility is asked, not its
    // presence.
    static bool HasCounter(std::string_view currency) { return Menu().Header().FindChild(currency)->visible; }
    static bool Takes(StageStateManager::TYPE input) { return StageStateManager::Instance().IsEnable(input); }
};
IN_BOTH_LANGUAGES(GlobalMenuJourney);

TEST_P(GlobalMenuJourney, OnlyThePlayerMenuAndTheShopLetTheBattleGoOn) {
    EnterWithEveryMenuOpen();
    // Goes through every value of the enum, so a panel added later is tested too. Each is opened
    // straight from the one before, and pause and taps must follow the new panel.
    for (const Panel panel : EnumValues<Panel>()) {
        SCOPED_TRACE(EnumName(panel));
        const bool goesOn = panel == Panel::PLAYER || panel == Panel::SHOP;
        Tap("#" + std::string(EnumName(panel)));
        EXPECT_TRUE(Menu().IsShowing(panel));
        EXPECT_EQ(StageTimer::Instance().IsPause(), !goesOn);
        EXPECT_EQ(Takes(STAGE_UI_TAP), goesOn);
        EXPECT_FALSE(Takes(STAGE_OBJ_TAP));
    }
    // The loop ends with the labo open, and a tap on the button of an open panel closes it. The
    // battle must then run and take both kinds of tap again.
    Tap("#LABO");
    EXPECT_FALSE(LaboManager::Instance().IsOpened());
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(Takes(STAGE_OBJ_TAP) && Takes(STAGE_UI_TAP));
}

TEST_P(GlobalMenuJourney, ButtonsAndCountersAppearAsTheyAreEarned) {
    AtEveryLaunch(
        [] { UseTable<SystemDisableMaster>("category,type,dungeon_id,stage_min,stage_max\nmenu,LABO,1,1,5"); });
    EnterBattle();
    Wait(0.5s);
    // While the labo is locked, neither a reason for a mark nor a forced opening may have any
    // effect.
    LaboManager::Instance().AddButtonMarkDispFlag("BOUNTY");
    Menu().ForceShowMenu("LABO");
    EXPECT_FALSE(LaboManager::Instance().IsOpened());
    EXPECT_FALSE(Menu().Mark(Panel::LABO).visible);
    EXPECT_FALSE(HasCounter("RELIC"));
    Shot("menu_locked");

    GameMoney::Add(3, GameMoney::TYPE::RELIC);
    EXPECT_TRUE(HasCounter("RELIC"));
    // Spending all three leaves none, yet the counter stays, even after the restart: it depends on
    // having held the currency once, not on the balance.
    GameMoney::Use(3, GameMoney::TYPE::RELIC);
    // The table shuts the labo through stage 5, so having reached that stage is enough to open it.
    GlobalSaveDataManager::UpdateMaxStage(5);
    RestartIntoBattle();
    EXPECT_TRUE(HasCounter("RELIC"));
    EXPECT_FALSE(HasCounter("IAP_ITEM"));
    Tap("#LABO");
    EXPECT_TRUE(LaboManager::Instance().IsOpened());
}

TEST_P(GlobalMenuJourney, TheLaboExplainsItselfOnceAndRoutesItsTiles) {
    // Without this entry the labo counts as never visited, so its help comes up.
    SaveWrapper::DeleteKey("HELPDIALOG_LAB");
    GameMoney::Set(4070000, GameMoney::TYPE::MONEY);
    GameMoney::Set(12800, GameMoney::TYPE::RELIC);
    GameMoney::Set(365, GameMoney::TYPE::IAP_ITEM);
    EnterWithEveryMenuOpen();
    LaboManager& labo = LaboManager::Instance();
    Tap("#LABO");
    Expect(Text("UI_HELPDIALOG_LAB_TITLE"));
    Shot("labo_help");
    // The first tap closes the help, the second the labo beneath it.
    Tap("#close");
    Tap("#close");
    EXPECT_FALSE(Menu().IsShowing(Panel::LABO));
    Tap("#LABO");
    Wait(1s);
    EXPECT_FALSE(Sees(Text("UI_HELPDIALOG_LAB_TITLE")));

    int opened = 0;
    labo.Tile("bounty").Connect(labo, [&] { ++opened; });
    // A tile with a locked text must not call its handler, even when the click reaches the manager
    // directly; once the text is cleared, a tap does.
    labo.Tile("bounty").SetLockedText("300");
    labo.OnLaboButtonClick("bounty");
    EXPECT_EQ(opened, 0);
    labo.Tile("bounty").SetLockedText("");
    Tap("#bounty");
    EXPECT_EQ(opened, 1);

    // These are given while no trip is under way, and while stamina is full.
    for (const char* reason : {"MATERIAL_MINING", "NORMAL_QUEST", "HARD_QUEST"}) labo.RemoveButtonMarkDispFlag(reason);
    // The badge stays as long as one reason is left: two are given, and it goes out only with the
    // second. Any left over from before would keep it lit, hence the removals above.
    labo.AddButtonMarkDispFlag("one");
    labo.AddButtonMarkDispFlag("another");
    labo.RemoveButtonMarkDispFlag("one");
    EXPECT_TRUE(Sees("#LABO/badge"));
    Shot("labo");
    labo.RemoveButtonMarkDispFlag("another");
    EXPECT_FALSE(Sees("#LABO/badge"));
}

TEST_P(GlobalMenuJourney, TheBackKeyClosesOneThingAtATimeAndThenOffersToQuit) {
    // Puts a servant in the first frame, so that tapping it opens a detail sheet.
    ServantManager::SetServantLv(1, 1);
    DeckDataManager::SetFrameSetId(ServantManager::GetServantDeckName(), 0, 1);
    EnterWithEveryMenuOpen();
    const auto openSheets = [] { return World::Instance().FindAll<DetailDialog>().size(); };
    Tap("#SERVANT");
    Tap("#frame_0");
    // This dialog refuses the back key; the tap on "A" succeeds only if it is still open.
    MenuDialog::CreateInstance().SetData("", "insistent", {"A", "B"}, false).Show();
    Back();
    Tap("A");

    int answer = -1;
    // Here the back key answers as cancel does and leaves the sheet beneath open. The next presses
    // close the sheet, then the panel, one at a time.
    MenuDialog::CreateInstance().SetDataOkCancelDialog("", "?").Show([&](int pressed) { answer = pressed; });
    Back();
    EXPECT_EQ(answer, MenuDialog::cancel);
    EXPECT_EQ(openSheets(), 1u);
    Back();
    EXPECT_EQ(openSheets(), 0u);
    EXPECT_TRUE(Menu().IsShowing(Panel::SERVANT));
    Back();
    EXPECT_FALSE(Menu().IsShowing(Panel::SERVANT));

    const std::string question = Text("UI_DIALOG_APPLICATION_QUIT");
    Back();
    Expect(question);
    Shot("quit");
    // Back takes the question away again without quitting, so it must be called up once more
    // below.
    Back();
    EXPECT_FALSE(Sees(question));
    Back();
    // Set just before the game ends, this value must still reach the disk.
    SaveWrapper::SetInt("PENDING", 7, true);
    // Moves the clock well past any earlier pause, so that only a date noted on quitting can
    // match.
    MoveClock(1h);
    const DateTime quitAt = Clock::Instance().Now();
    Tap(Text("UI_BUTTON_OK"));
    ASSERT_FALSE(IsRunning());
    Open();
    EXPECT_EQ(SaveWrapper::GetInt("PENDING"), 7);
    EXPECT_NEAR((SaveWrapper::GetDate("LAST_PAUSE_DATE_SAVE_KEY") - quitAt).count(), 0, 1)
        << "the leaving was not noted";
}

} // namespace
