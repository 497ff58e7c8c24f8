/*
 * Drives the shared dialogs, panels, toasts and small widgets by tapping them on a scene that
 * holds only a backdrop. SetUp installs a small reward table and launches that scene, and each
 * test then builds the pieces it needs. Callbacks made by Record append the number they receive to
 * one list, so comparing that list at the end catches a missing, doubled or misordered report.
 * Shot also checks the layout: as the last test shows, it reports a failure for each text that
 * overlaps another, is cut off or is in the wrong language.
 */
#include <gtest/gtest-spi.h>

#include "app/covers/fade_cover_canvas.h"
#include "app/covers/loading_cover_canvas.h"
#include "app/covers/skip_canvas.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/dialogs/help_dialog_button.h"
#include "app/dialogs/image_menu_dialog.h"
#include "app/dialogs/input_canvas.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/dialogs/scroll_help_dialog.h"
#include "app/effects/glass_effect.h"
#include "app/panels/menu_item_container.h"
#include "app/panels/panel_manager.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/rewards/resource_list.h"
#include "app/rewards/reward_menu_dialog.h"
#include "app/toasts/notification_panel_manager.h"
#include "app/widgets/countdown_label.h"
#include "app/widgets/currency_pill.h"
#include "app/widgets/progress_bar.h"
#include "app/widgets/select_button.h"
#include "app/widgets/simple_callback_button.h"
#include "app/widgets/text_lines.h"
#include "app/widgets/toggle_button_group.h"
#include "battle/clock/stage_timer.h"
#include "drive/targets.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "support/journey.h"

namespace {

using enum GameMoney::TYPE;

// Several tests use this as a dialog body. The help test also looks for it on screen, which works
// only because its first body uses the same key; change both together.
std::string Passage() {
    return Text("DEFINE_RELIC_DESC");
}

// Rows come from prices alone, so a test changes that vector and then has the manager update the
// panel to see the result.
class SamplePanel final : public ScrollMenuPanel {
public:
    SamplePanel() : ScrollMenuPanel(Text("DEFINE_RELIC")) {
        AddHelpButton();
        AddHeader(ui::Row(MakeSortButton({}), ui::Spacer(), ui::CurrencyPill(RELIC)));
        SetSortButtonData({"A-Z", "Z-A"}, 5);
        Rows().EmptyText(Text("UI_LIST_EMPTY"));
    }

    // One number drives the whole row. For price 300 the row is named "300", which makes
    // "#300/purchase" a tap target, its icon is skill_3 (300 / 100) and its level is 6 (300 / 50).
    // Only price 200 shows the new mark and only price 100 the active AUTO label.
    void Refresh() override {
        Rows().SetItems<MenuItemContainer>(prices, [](MenuItemContainer& row, int price) {
            row.name = std::to_string(price);
            row.iconImage->SetSprite(SpriteLoader::LoadSkillIcon("skill_" + std::to_string(price / 100)));
            row.titleText->SetText(Text("DEFINE_DUNGEON_PT"));
            row.lvText->SetText(Text("UI_STATUS_LV_NUM", price / 50));
            row.upNumText->SetText(Text("UI_PLUS_NUM_PER", 5));
            row.descriptionText->SetText(Text("DEFINE_STAMP_DESC"));
            row.newObj->SetActive(price == 200);
            row.autoButtonObj->SetText("AUTO").Active(price == 100);
            row.purchaseButton->SetText(Text("UI_BUTTON_GET")).SetPrice(price, RELIC);
            // The price is captured by value because the action runs on a later tap, long after
            // the parameter of the filling lambda has gone.
            row.mainButtonClickAction = [price](MenuItemContainer&) { GameMoney::Use(price, RELIC); };
        });
    }

    std::vector<int> prices;
};

// The using declaration makes the inherited Panel accessor public here, which lets a test reach
// prices and the rows.
class SampleManager final : public PanelManager<SampleManager, SamplePanel> {
public:
    SampleManager() : PanelManager("SAMPLE_MENU") {}
    using PanelManager::Panel;
};

/// Plays on a scene that holds nothing but a backdrop.
class KitJourney : public Journey {
protected:
    // Table 1 is the one the reward test grants: its CRYSTAL row of 30 is what that test later
    // finds in the wallet as IAP_ITEM. The scene is registered under the same name that Launch
    // receives.
    void SetUp() override {
        Open();
        UseTable<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "1,CRYSTAL,0,30\n1,RELIC,0,1234567\n1,GOD_BALL,0,5\n2,RELIC,0,10\n2,GOD_JUICE,0,3\n");
        World::Instance().RegisterScene("kit", [] { Spawn<Canvas>().Add(ui::Image("Sprite/bg_stage/bg1")); });
        Launch("kit");
    }

    // The callback holds a pointer to the fixture, so it must not be called after the test ends. A
    // dialog passes the number of the pressed button, or 0 when its close button was used.
    MenuDialog::Callback Record() {
        return [this](int number) { heard.push_back(number); };
    }
    static bool IsPaused() { return StageTimer::Instance().IsPause(); }

    // Reports in the order they arrived. Tests that work through several cases clear it between
    // them.
    std::vector<int> heard;
};
// The tests run once per language, so expected wording has to come from Text() rather than from
// literals, except for strings a test supplies itself.
IN_BOTH_LANGUAGES(KitJourney);

// The second dialog covers the first, so button 2 of the first can't be tapped until the upper one
// closes. That close reports 0, and the stage stays paused because the first is still open.
TEST_P(KitJourney, DialogsReportOnceAndPauseUntilTheLastHasClosed) {
    MenuDialog& first = MenuDialog::CreateInstance().SetDataOkCancelDialog(Text("DEFINE_RELIC"), Passage());
    first.Show(Record());
    Shot("kit_confirm");
    MenuDialog::CreateInstance(MenuDialog::SIZE::CHARA).SetData("", Passage(), true).Show(Record());
    EXPECT_FALSE(CanTap("#2"));
    Tap("#close");
    EXPECT_TRUE(IsPaused());
    // Two presses with nothing in between stand for a double tap. Only the first counts, which
    // gives 0 and 2 in the list and no trailing 1.
    first.OnButtonClick(2);
    first.OnButtonClick(1);
    EXPECT_THAT(heard, testing::ElementsAre(0, 2));
    EXPECT_FALSE(IsPaused());
}

// The first tap runs a callback that calls Show on the same dialog, replacing the callback while
// it is still running. The second tap must reach the replacement; if cleaning up after the first
// wiped it, the list would stay empty.
TEST_P(KitJourney, ADialogShownAgainFromItsCallbackKeepsTheNewOne) {
    MenuDialog& dialog = MenuDialog::CreateInstance(MenuDialog::SIZE::CHARA).SetData(Passage());
    dialog.isAutoHide = false;
    dialog.Show([&](int) { dialog.Show(Record()); });
    Shot("kit_chara");
    Tap("#1");
    Tap("#1");
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

TEST_P(KitJourney, DialogsThatComeByThemselvesTakeTurns) {
    // The name doubles as the tap path, as in "#first/1", and as what shown returns.
    const auto open = [this](const char* name, bool inTurn) {
        MenuDialog& dialog = MenuDialog::CreateInstance().SetData(name);
        dialog.name = name;
        inTurn ? dialog.ShowInTurn(Record()) : dialog.Show(Record());
    };
    // Lists the dialogs present in the world. Those waiting for their turn must not appear here,
    // which is how the test tells waiting from merely being covered.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const MenuDialog* dialog : World::Instance().FindAll<MenuDialog>()) names.push_back(dialog->name);
        return names;
    };
    Spawn<FadeCoverCanvas>(); // a cover left over from a fade holds nothing back
    open("tapped", false);
    open("first", true);
    open("second", true);
    EXPECT_THAT(shown(), testing::ElementsAre("tapped"));
    Tap("#tapped/1");
    Expect("first");
    EXPECT_THAT(shown(), testing::ElementsAre("first"));

    // Show ignores the queue, so "asked" lands on top of "first". Closing it doesn't bring up
    // "second", which still waits for "first" to close.
    open("asked", false);
    EXPECT_TRUE(CanTap("#asked/1")) << "a dialog opened at a tap goes on top at once";
    Tap("#asked/1");
    Tap("#first/1");
    Expect("second");
    EXPECT_TRUE(IsPaused());
    Tap("#second/1");
    EXPECT_THAT(heard, testing::ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(IsPaused());
}

// The counter tells the two callbacks apart: the reward that opens adds 1 and the destroyed one
// would add 10. A final 1 therefore means one call from the former and none from the latter.
TEST_P(KitJourney, ARewardThatWaitsItsTurnOpensWithItsTitleButtonAndOneCallback) {
    MenuDialog::CreateInstance().SetData("first").ShowInTurn(Record());
    int closed = 0;
    RewardMenuDialog::CreateInstance().AddRewardGameMoney(IAP_ITEM, 5).ShowInTurn([&] { ++closed; });
    RewardMenuDialog& gone = RewardMenuDialog::CreateInstance();
    gone.ShowInTurn([&] { closed += 10; });
    gone.Destroy();
    // Gives the waiting reward time to appear wrongly while the first dialog is still open.
    Wait(0.2s);
    EXPECT_FALSE(Sees(Text("DIALOG_REWARD_TITLE")));
    Tap("#1");
    Expect(Text("DIALOG_REWARD_TITLE"));
    EXPECT_TRUE(IsPaused());
    Tap("#1");
    Wait(0.2s);
    EXPECT_FALSE(Sees(Text("DIALOG_REWARD_TITLE"))) << "a reward that went while it waited opens nonetheless";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsPaused());
}

// With two ordinary titles and no close button nothing fits, so nothing is reported and the dialog
// stays open. A lone button reports 0, not its own number 1, while a cancel button in second place
// reports 2.
TEST_P(KitJourney, TheBackKeyPressesWhatFitsTheDialog) {
    const struct {
        std::vector<std::string> titles;
        bool closable;
        std::vector<int> reported;
    } cases[] = {{{"A"}, false, {0}},
                 {{"A", "B"}, true, {0}},
                 {{"A", Text("UI_BUTTON_CANCEL")}, false, {2}},
                 {{"A", "B"}, false, {}}};
    for (const auto& [titles, closable, reported] : cases) {
        heard.clear();
        MenuDialog& dialog = MenuDialog::CreateInstance().SetData("", "?", titles, closable);
        dialog.Show(Record());
        // The order matters and || stops at the first success, so one key press closes a dialog by
        // one route only. The closable pair "A", "B" ends at the close button with 0.
        EXPECT_EQ(dialog.HideByCloseButton() || dialog.HideIfSingleButtonDialog() || dialog.HideIfCancelButtonExist(),
                  !reported.empty());
        EXPECT_EQ(heard, reported);
    }
}

// Each dialog is given more content than usual, and the tap on its last button proves that the
// button can still be reached.
TEST_P(KitJourney, LongDialogsScrollAndKeepTheirButtonsInReach) {
    ScrollHelpDialog& help = Spawn<ScrollHelpDialog>(Text("DEFINE_RELIC"));
    for (int i = 0; i < 12; ++i) help.AddSection(Text("DEFINE_CRYSTAL"), Passage());
    help.Initialize();
    Shot("kit_scroll_help");
    Tap("#1");

    ButtonMenuDialog& choices = ButtonScrollMenuDialog::CreateInstance();
    // The parentheses make twenty copies of one title, so only the button number can identify the
    // choice.
    choices.SetData(std::vector(20, Text("DEFINE_DUNGEON_PT")), true).HideButton(0);
    choices.Show(Record());
    Shot("kit_choices");
    Tap("#20");

    ImageMenuDialog& picture =
        ImageMenuDialog::CreateInstance().SetImage(SpriteLoader::LoadSpecialDialog("tuto_gacha"));
    picture.SetData(Text("DEFINE_STAMP"), Passage(), {"A", Text("UI_BUTTON_YES"), Text("UI_BUTTON_NO")}, true);
    picture.Show(Record());
    Shot("kit_image");
    Tap("#3");
    EXPECT_THAT(heard, testing::ElementsAre(20, 3));
}

TEST_P(KitJourney, APanelIsBuiltOnDemandAndItsPricesFollowTheWallet) {
    SampleManager& manager = SampleManager::Instance();
    // No panel exists yet at this point: updating must do nothing harmful and Hide must answer
    // that there was nothing to close.
    manager.UpdateMenuPanel();
    EXPECT_FALSE(manager.Hide());
    GameMoney::Set(450, RELIC);
    manager.ShowMenuPanel();
    EXPECT_TRUE(IsPaused());
    Expect(Text("UI_LIST_EMPTY"));
    Shot("kit_panel_empty");

    manager.Panel().prices = {100, 200, 300, 500, 600, 700, 800};
    manager.UpdateMenuPanel();
    Shot("kit_panel");
    EXPECT_FALSE(Sees(Text("UI_LIST_EMPTY")));
    // Buying at 300 takes the wallet from 450 to 150. The row at 100 stays affordable and the row
    // at 200 must turn itself off, without the test asking for another update.
    Tap("#300/purchase");
    EXPECT_EQ(GameMoney::Get(RELIC), 150);
    const std::vector rows = manager.Panel().Rows().GetMenuItemObjList<MenuItemContainer>();
    EXPECT_TRUE(rows[0]->purchaseButton->IsInteractable());
    EXPECT_FALSE(rows[1]->purchaseButton->IsInteractable());

    Expect("A-Z");
    Tap("#sort");
    Expect("Z-A");
    Tap("#close");
    EXPECT_FALSE(manager.IsOpened());
    EXPECT_FALSE(IsPaused());
}

TEST_P(KitJourney, ThePiecesFitAPanel) {
    GameMoney::Set(9, RELIC);
    GameMoney::Set(3, GOD_JUICE);
    ToggleButtonGroup tabs;
    auto& panel = Spawn<ScrollMenuPanelMulti>(Text("DEFINE_TITLE"), MenuPanel::Form::Tab);
    Button& marked = ui::Button(Text("DEFINE_RELIC"), theme.tab).With(ui::AttentionBadge().SetCount(3));
    panel.AddHeader(tabs.AddAll(ui::Row(ui::Button(Text("DEFINE_COIN"), theme.tab), marked).Equal()));
    tabs.Initialize(0, Record());
    int id = 0;
    AssetBundleCache& pictures = AssetBundleCache::Instance();
    const std::vector portraits = panel.AddSection(Text("DEFINE_STAMP"), 5).CreateMenuItems<SelectButton>(5);
    for (SelectButton* portrait : portraits) {
        // The increment happens here, so this must stay the first use of id in the loop. It runs
        // from 1 to 5, rarity falls from 5 to 1, and the second portrait gets the level-up mark.
        portrait->SetBgImage(pictures.LoadCharacterIconBackground(++id));
        portrait->SetFrameImage(pictures.LoadCharacterIconFrame(id));
        portrait->SetImage(pictures.LoadCharacterIcon(id));
        portrait->SetRarity(6 - id);
        portrait->SetText(Text("UI_STATUS_LV_NUM", id));
        portrait->lvUpMarkObj->SetActive(id == 2);
    }
    portraits.back()->SetEmpty();
    panel.AddSection().CreateMenuItemAndGet<TextResourceMenuContainer>().SetData(Text("DEFINE_VIP_PT"), 1, true);
    CountdownLabel& countdown = ui::Countdown().CountTo(clock->Now() + 1h + 5s, [this] { heard.push_back(-1); });
    panel.AddContent(ui::Inset(ui::KeyValue(Text("DEFINE_COIN"), "1,280"), ui::KeyValue(Text("DEFINE_RELIC"), "12")),
                     ui::Row(ui::ProgressBar().SetProgress(3, 10), ui::ProgressBar().SetProgress(5, 5)).Equal(),
                     ui::ResourceList().SetCosts(2));
    panel.AddFooter(ui::Row(countdown, ui::Spacer(), ui::Amount(500, IAP_ITEM)));
    panel.Show();
    Expect("1:00:05");
    Shot("kit_pieces");

    Tap(Text("DEFINE_COIN"));
    // Jumps well past the target of one hour and five seconds. The label must stop at "00:00"
    // instead of going negative and call back once with -1. The single 0 before it is the total
    // allowed for setting up the tabs and tapping the first one.
    MoveClock(2h);
    Wait(0.1s);
    EXPECT_EQ(countdown.GetText(), "00:00");
    EXPECT_THAT(heard, testing::ElementsAre(0, -1));
}

// The wallet is checked before anything is tapped, so the grant can't depend on the dialog being
// closed. Only the length of the list matters, since note adds the same 0 each time.
TEST_P(KitJourney, RewardsAreGrantedAtOnceAndReportedOnceHoweverTheDialogCloses) {
    const auto note = [this] { heard.push_back(0); };
    ResourceTableMasterManager::Instance().ExecGetResource(1, true, "", note);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 30);
    Shot("kit_reward", 1.5s);
    Tap("30");
    Expect(Text("DEFINE_CRYSTAL_DESC"));
    Shot("kit_tips");
    Tap(Text("UI_BUTTON_CLOSE"));
    Tap("#1");
    EXPECT_EQ(heard.size(), 1u);

    RewardMenuDialog& dialog = RewardMenuDialog::CreateInstance().AddRewardServant(1);
    for (int i = 0; i < 5; ++i) dialog.AddRewardGameMoney(MONEY, 123456789);
    dialog.Show(note);
    Shot("kit_reward_many", 0.45s);
    // Closing from code instead of by a button must still call note, bringing the count to 2.
    dialog.Hide();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(IsPaused());
}

// Filling the row a second time must replace the tap action as well as the picture and number, or
// one tap would open both descriptions.
TEST_P(KitJourney, ARefilledRewardOpensOnlyItsLatestRow) {
    ResourceContainer& reward = Spawn<Canvas>().Create<ResourceContainer>();
    reward.SetResourceData({"CRYSTAL", 0, 1}).SetResourceData({"RELIC", 0, 77});
    Tap("77");
    Expect(Text("DEFINE_RELIC_DESC"));
    EXPECT_FALSE(Sees(Text("DEFINE_CRYSTAL_DESC")));
}

// Affordability is decided at opening: the dialog opened with 99 keeps its button off even after
// the wallet reaches 100. Closing it reports 0 and buying in the second reports 1, which match
// false and true. The wallet still holds 100 because the dialog only reports the choice and the
// caller has to charge.
TEST_P(KitJourney, APurchaseNeedsItsPriceWhenTheDialogOpens) {
    const auto ask = [this]() -> MenuDialog& {
        PurchaseMenuDialog& dialog = PurchaseMenuDialog::CreateInstance().SetText(Passage(), Text("UI_BUTTON_EXEC"));
        dialog.SetPrice(100, IAP_ITEM).Show(Record());
        return dialog;
    };
    GameMoney::Set(99, IAP_ITEM);
    MenuDialog& tooDear = ask();
    Shot("kit_purchase_short");
    GameMoney::Set(100, IAP_ITEM);
    EXPECT_FALSE(tooDear.GetButton(1).IsInteractable());
    Tap("#close");
    ask();
    Shot("kit_purchase");
    Tap("#1");
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 100);
}

TEST_P(KitJourney, HelpOpensByItselfOnlyTheFirstTime) {
    const HelpDialogButton::Names bodies{"DEFINE_RELIC_DESC", "DEFINE_STAMP_DESC"};
    const HelpDialogButton::Names images{"tuto_tap", "tuto_hold"};
    HelpDialogButton::CheckAndShowDialog("topic", "DEFINE_RELIC", bodies, images);
    Expect(Passage());
    Shot("kit_guide");
    EXPECT_FALSE(CanTap("#previous"));
    Tap("#next");
    Expect(Text("DEFINE_STAMP_DESC"));
    EXPECT_FALSE(CanTap("#next"));
    Tap("#close");
    // The topic differs only in case and must count as already seen, so the record of shown topics
    // can't be case-sensitive.
    HelpDialogButton::CheckAndShowDialog("TOPIC", "DEFINE_RELIC", bodies, images);
    Wait(1s);
    EXPECT_FALSE(Sees(Passage()));
}

// The limit of 4 cuts "Lumiere" to "Lumi". Cancelling calls the callback too, but without the
// typed text.
TEST_P(KitJourney, TextEntryReportsTheTextOrNothing) {
    std::vector<std::string> entered;
    for (const char* button : {"#ok", "#cancel"}) {
        InputCanvas& input = Spawn<InputCanvas>().SetDescText(Text("DEFINE_STAMP_DESC")).SetCharacterLimit(4);
        input.SetEnterCallback([&](const std::string& text) { entered.push_back(text); });
        Step();
        Type("Lumiere");
        Shot("kit_input");
        Tap(button);
    }
    EXPECT_THAT(entered, testing::ElementsAre("Lumi", ""));
}

// The first toast's callback records whether the second is already visible. The expected false is
// stored as 0 in the list of numbers.
TEST_P(KitJourney, ToastsTakeTurns) {
    NotificationPanelManager& toasts = NotificationPanelManager::Instance();
    toasts.AddNotification(Text("DEFINE_STAMP"), Text("DEFINE_STAMP_DESC"),
                           [this] { heard.push_back(Sees("second")); });
    toasts.AddNotification("second", "");
    SkipCanvas::InstantiateSkipCanvas();
    Spawn<MenuPanel>(Text("DEFINE_COIN"), MenuPanel::Form::LowTab).Show();
    Shot("kit_toast", 1s);
    Expect("second");
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

// Two covers are on screen when the dialog opens, and the tap must still reach its button.
TEST_P(KitJourney, ADialogCanBeAnsweredOverALeftoverCover) {
    Spawn<LoadingCoverCanvas>();
    Shot("kit_loading");
    Spawn<FadeCoverCanvas>().ExecFadeOut([this] { MenuDialog::CreateInstance().SetData("?").Show(Record()); });
    Tap("#1");
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

// Cutting by 3 and 2 gives twelve shards. The effect is still read after they have gone, so it
// must outlive its children.
TEST_P(KitJourney, ShardsClearThemselvesAway) {
    auto& glass = Spawn<GlassEffect>(SpriteLoader::LoadSpecialDialog("tuto_tap"), GlassEffect::Cut(3, 2));
    glass.Exec();
    EXPECT_EQ(glass.Children().size(), 12u);
    Wait(2.1s);
    EXPECT_TRUE(glass.Children().empty());
}

} // namespace

TEST_P(KitJourney, AShotOfABrokenDialogNamesEachTextOutOfPlace) {
    MenuDialog& dialog = MenuDialog::CreateInstance().SetDataOkCancelDialog(Text("DEFINE_RELIC"), Passage());
    dialog.Show(Record());
    Wait(0.4s);
    // Starting without flaws ensures that what is caught below comes from the two added labels.
    ASSERT_THAT(ScreenFlaws(), testing::IsEmpty());

    // The same dialog with a word of Japanese laid over its title, and a note that sticks out of its side.
    auto* title = dynamic_cast<Widget*>(FindTargets(Text("DEFINE_RELIC")).front());
    title->Add(ui::Label("優勝").At(Anchor::Center));
    dialog.Content().Add(ui::Label("Stray note").Pin(Anchor::Left, Anchor::Right));
    testing::TestPartResultArray failures;
    {
        // While this object lives, failures on this thread go into the array and don't fail the
        // test. The inner braces end its life before the real checks, which would otherwise be
        // swallowed too.
        const testing::ScopedFakeTestPartResultReporter catcher(&failures);
        Shot("kit_broken");
    }
    std::vector<std::string> reported;
    for (int i = 0; i < failures.size(); ++i) {
        // GoogleTest puts "Failed" and a line break before the message of a plain failure; it is
        // removed to leave the wording to compare.
        reported.push_back(text::Replace(failures.GetTestPartResult(i).message(), "Failed\n", ""));
    }
    const std::string screen = fmt::format("kit_broken.{}: ", GetParam());
    std::vector<std::string> expected{fmt::format("{}\"{}\" overlaps \"優勝\"", screen, Text("DEFINE_RELIC")),
                                      screen + "\"Stray note\" is cut off by what holds it"};
    // The Japanese word is a language flaw only in the other run, so two messages are expected in
    // Japanese and three otherwise.
    if (!IsJapanese()) expected.push_back(screen + "\"優勝\" is in Japanese");
    EXPECT_THAT(reported, testing::UnorderedElementsAreArray(expected));
}
