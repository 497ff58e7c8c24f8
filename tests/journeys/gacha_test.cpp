/*
 * Plays the gacha the way a player does, by taps on buttons, and judges each journey by what the
 * screen shows, what the save holds and what the server has noted. A journey first fixes stage,
 * crystals and tables, then enters the battle, opens the menu and draws; the fixture's helpers
 * carry a draw from its question through the reveal to leaving the result. Restarts and kills in
 * mid-journey show what was already stored at that moment. Paid draws, the free first one, the
 * preview, limited and dated gachas and the material-priced one each have their own rules here, as
 * do the news banners that lead to them.
 */
#include <array>
#include <random>

#include "app/ads/ad_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/panels/scroll_menu_panel.h"
#include "app/widgets/marks.h"
#include "app/widgets/select_button.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_roster.h"
#include "drive/targets.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/gacha/gacha_pool_master.h"
#include "economy/gacha/gacha_result_canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"
#include "foundation/master/text.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/save/user_basic_data.h"
#include "foundation/settings.h"
#include "platform/share_sheet.h"
#include "server/family.h"
#include "support/battle_goes_on.h"
#include "support/battle_journey.h"
#include "support/tables.h"

namespace {

using enum GameMoney::TYPE;
using Panel = GlobalMenuManager::MENU_PANEL_INDEX;

// Steps shared by the journeys. They build on one another: `OpenGachaAt` leaves the menu open,
// `Draw` leaves the show running, and `SkipAndLeaveResult` ends it.
class GachaJourney : public BattleJourney {
protected:
    // The crystals are set, not added, and before the battle is entered, so the menu opens on
    // exactly this balance. Tests rely on that to stand just below a price, such as 29 for a draw
    // that costs 30.
    void OpenGachaAt(int stage, int crystals) {
        StartAt(stage);
        GameMoney::Set(crystals, IAP_ITEM);
        EnterBattle();
        Tap("#GACHA");
    }
    // Answers the question with OK and returns while the show is still running, so the caller must
    // skip it, wait it out or interrupt it.
    void Draw(std::string_view button) {
        Tap(button);
        Tap(Text("UI_BUTTON_OK"));
    }
    /// A preview's result is left by giving it up, a paid one by closing it.
    std::string_view LeaveButton() { return CanTap("#credit_cancel") ? "#credit_cancel" : "#close"; }
    // Either button ends the wait, because a preview offers one and a paid draw the other; the
    // same helper then serves both.
    void AwaitReveal() {
        WaitUntil([this] { return CanTap("#close") || CanTap("#credit_cancel"); }, 20s);
    }
    // The last OK answers whatever leaving brings up: the summary after a paid draw, the question
    // about giving up after a preview. A draw that raises the gacha's level shows one more dialog
    // after the summary, which this does not answer.
    void SkipAndLeaveResult() {
        Tap("#skip");
        AwaitReveal();
        Tap(LeaveButton());
        Tap(Text("UI_BUTTON_OK"));
    }
    // Whether the menu bar's gacha button carries its mark, which the preview tests use as the
    // sign that a preview is waiting.
    static bool IsMarked() { return GlobalMenuManager::Instance().Mark(Panel::GACHA).IsOn(); }

    /// Neighbouring names keep a gutter between them, so that two do not read as one; the count of a duplicate covers
    /// no more of the portrait than the frame's border; and neither it nor "NEW" covers a name of the line above.
    static void ExpectTheGridToReadClearly(int pulls) {
        constexpr float frameBorder = 9;
        // The cast to a reference throws if the node is of another type, so a wrong widget fails
        // the test instead of being measured.
        const auto icon = [](int pull) -> SelectButton& {
            return dynamic_cast<SelectButton&>(*World::Instance().FindByName(fmt::format("pull_{}", pull)));
        };
        // Icons are looked up by name, `pull_0` up to one less than `pulls`, so the caller must
        // pass the number of pulls really shown.
        for (int pull = 0; pull < pulls; ++pull) {
            const Rect name = icon(pull).text->CanvasBounds();
            const Rect portrait = icon(pull).portrait->CanvasBounds();
            // Two portraits with the same lower edge stand in one line. The last icon of a line is
            // skipped, since its successor is on the next line, and the bound keeps pull 9 of ten
            // from asking for a `pull_10`.
            if (pull + 1 < pulls && icon(pull + 1).portrait->CanvasBounds().max.y == portrait.max.y) {
                EXPECT_GE(icon(pull + 1).text->CanvasBounds().min.x - name.max.x, theme.gapSmall) << pull;
            }
            // A pull that is no duplicate has no such child; the cast then yields null and the
            // check of the count is passed over.
            const auto* count = dynamic_cast<Widget*>(icon(pull).portrait->FindChild("duplicate"));
            if (count) {
                // With y growing downwards, a portrait that ends at 200 lets the count begin at
                // 191 at the highest.
                EXPECT_GE(count->CanvasBounds().min.y, portrait.max.y - frameBorder) << pull;
            }
            // Every icon must carry one of the two marks. A failed assertion leaves only this
            // helper, not the test that called it.
            const auto* mark = count ? count : dynamic_cast<Widget*>(icon(pull).portrait->FindChild("new"));
            ASSERT_TRUE(mark) << pull;
            // All earlier pulls are compared, those of the same line too, so the check need not
            // know how many icons fit in a line.
            for (int other = 0; other < pull; ++other) {
                EXPECT_TRUE(mark->CanvasBounds().Intersection(icon(other).text->CanvasBounds()).IsEmpty())
                    << pull << " covers the name of " << other;
            }
        }
    }
};
IN_BOTH_LANGUAGES(GachaJourney);

// The stored level starts at 1 and rises by one with each pull. So 51 stands for fifty pulls, and
// ten more make 61, which is why the level-up to 1 is expected after the summary.
TEST_P(GachaJourney, ATenPullIsPaidOnceRevealedOneByOneAndKept) {
    // The tenth pull is the featured five-star servant's.
    SaveWrapper::SetInt(GachaManager::GetGachaLvSaveKey(103), 51);
    OpenGachaAt(33, 400);
    Shot("gacha_menu");
    Tap("#gacha_103/right");
    Expect(Text("SERVANT_NAME_018"));

    Tap("#gacha_103/draw_1");
    // The question names what the draw takes.
    Expect(Text("DIALOG_GACHA_CONFIRM_BODY"));
    const std::vector<ui::Sighting> shown = ui::VisibleTexts();
    // The price is looked up by the widget's name, because the draw button behind the question can
    // show the same number. The iterator must be checked against the end before it is read.
    const auto price =
        std::ranges::find_if(shown, [](const ui::Sighting& seen) { return seen.widget->name == "price"; });
    ASSERT_NE(price, shown.end());
    EXPECT_EQ(price->text, "300");
    Shot("gacha_confirm");
    // Refusing the question must cost nothing: the balance is still 400 before the real draw
    // begins.
    Tap(Text("UI_BUTTON_CANCEL"));
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 400);
    Draw("#gacha_103/draw_1");
    Expect(Text("UI_VIP_PT_GET_TEXT", 300));
    Shot("gacha_strike", 2.3s);
    // The back key must not break off the show: the pulls are still expected to appear after it.
    Back();
    Shot("gacha_crystal", 5.2s);
    Expect("#pull_0");
    Wait(4s);
    // The first pull is out, but the others are still to come, so the result cannot be closed yet.
    EXPECT_FALSE(CanTap("#close"));
    Shot("gacha_rarest", 5.9s);
    AwaitReveal();
    Shot("gacha_result");
    ExpectTheGridToReadClearly(10);

    Tap("#share");
    // Held by reference, so that the wait below sees the post when it arrives in the sheet's own
    // list.
    const auto& posts = platform::ShareSheet::Instance().Posts();
    WaitUntil([&] { return !posts.empty(); });
    EXPECT_EQ(std::ranges::count(posts.back().text, '#'), 1) << posts.back().text; // the game's one hashtag
    Tap(Text("PLATFORM_CLOSE"));
    // Closing leads through the summary and then the level-up, each with an OK of its own, before
    // the menu shows the new level.
    Tap("#close");
    Expect(Text("SERVANT_NAME_001"));
    Shot("gacha_summary");
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("UI_DIALOG_GACHA_LVUP", 1));
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("UI_GACHA_LV_NUM", 1));

    // After a restart only stored values are left: 400 less 300 is 100, paid once, and all ten
    // results are listed. The server must have counted the same ten, neither fewer nor twice as
    // many.
    RestartIntoBattle();
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 100);
    EXPECT_TRUE(ServantRoster::IsHaveServant(1));
    EXPECT_EQ(SaveWrapper::GetStringList("GACHA_RESULT_LIST_SAVE_KEY").size(), 10);
    server.Transact([](server::Context& context) {
        EXPECT_EQ(context.db.Value("SELECT count FROM gacha_pulls WHERE gacha_id = 103").AsInt(), 10);
    });
}

// Price, servants, results and level must all be stored before the show begins, since the kill
// comes two seconds into it and nothing can be saved afterwards.
TEST_P(GachaJourney, AKillDuringTheRevealKeepsTheDrawAndItsPriceOnce) {
    OpenGachaAt(33, 400);
    const std::size_t servants = ServantRoster::GetUserServantDataCount();
    Draw("#gacha_103/draw_1");
    Wait(2s);
    ASSERT_FALSE(CanTap("#leave"));

    KillIntoBattle();
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 100);
    // Only more than before, not ten more, because pulls can also be artifacts or duplicates.
    EXPECT_GT(ServantRoster::GetUserServantDataCount(), servants);
    EXPECT_EQ(SaveWrapper::GetStringList("GACHA_RESULT_LIST_SAVE_KEY").size(), 10);
    // From 1 at the start, ten pulls make 11, so the level too was stored once.
    EXPECT_EQ(GachaManager::GetGachaLv(103), 11);
    EXPECT_FALSE(Sees("#leave"));
}

TEST_P(GachaJourney, TheFirstServantIsFreeOnceEvenIfTheGameIsQuitDuringTheShow) {
    OpenGachaAt(11, 0);
    // Without crystals the ordinary gacha refuses the draw, which shows that the next draw
    // succeeds because it is free.
    Tap("#gacha_2/draw_0");
    Expect(Text("UI_SHOP_CRYSTAL_SHORTAGE_2"));
    Back();

    Draw("#gacha_1/draw_0");
    TapAt({0, 0});
    Shot("gacha_single", 1.8s);
    // The restart interrupts the show. The servant must be there all the same, and the free gacha
    // gone from the list, so that quitting does not win a second free draw.
    RestartIntoBattle();
    EXPECT_EQ(ServantRoster::GetUserServantDataCount(), 1);
    Tap("#GACHA");
    Expect("#gacha_2");
    EXPECT_FALSE(Sees("#gacha_1"));
}

TEST_P(GachaJourney, ADrawButtonGreysAndClearsWithTheCrystalsHeld) {
    // One crystal below the price of a single draw. Adding one makes 30, which clears that button
    // at once without reopening the menu, while the ten-pull at 300 stays grey and still shows its
    // price.
    OpenGachaAt(33, 29);
    const auto isGreyed = [](std::string_view target) {
        const std::vector<Node*> found = FindTargets(target);
        return !found.empty() && dynamic_cast<const Button&>(*found.front()).IsGreyed();
    };
    EXPECT_TRUE(isGreyed("#gacha_103/draw_0"));
    GameMoney::Add(1, IAP_ITEM);
    EXPECT_FALSE(isGreyed("#gacha_103/draw_0"));
    EXPECT_TRUE(isGreyed("#gacha_103/draw_1"));
    Expect("300");
}

TEST_P(GachaJourney, TheDialogsTellWhatTheTablesHold) {
    // The weights 1 and 31 add up to 32, so the rates are 3.125% and 96.875%, shown as 3.13% and
    // 96.88%. Those rounded figures would add up to 100.01%, so the total of 100.00% must not be
    // summed from them.
    UseTable<GachaProvideRateMaster>("gacha_provide_rate_id,type,rarity,weight\n1,servant,5,1\n1,artifact,3,31");
    OpenGachaAt(33, 0);
    Tap("#gacha_103/rates");
    Expect("3.13%");
    Expect("96.88%");
    Expect("100.00%");
    Shot("gacha_rates");
    Back();
    Tap("#gacha_103/contents");
    Expect(Text("UI_GACHA_PICKUP_MARK"));
    Shot("gacha_contents");
    Back();
    Tap("#gacha_103/levels");
    Expect(Text("UI_DIALOG_GACHA_LV_DETAIL_DESC2", 60));
    Shot("gacha_levels");
    Back();
    Tap("#gacha_103/pickup");
    Expect(Text("GACHA_PREVIEW_NOTICE"));
    Back();

    // No crystals are held, so the draw ends in the shortage question, and its YES must lead to
    // the shop.
    Tap("#gacha_2/draw_1");
    Expect(Text("UI_SHOP_CRYSTAL_SHORTAGE_1"));
    Tap(Text("UI_BUTTON_YES"));
    WaitUntil([] { return GlobalMenuManager::Instance().IsShowing(Panel::SHOP); });
}

TEST_P(GachaJourney, ALimitedGachaVanishesWhenUsedUpAndLevelsStartAgainEachYear) {
    // Uses up all but one of the limited draws, so that the gacha is still listed at first and the
    // single draw below is its last.
    for (int i = 0; i < 2; ++i) GachaMasterManager::Instance().AddLimitCount(202);
    SaveWrapper::SetInt(GachaManager::GetGachaLvSaveKey(103), 7);
    OpenGachaAt(33, 250);
    // A cancelled question must not count against the limit: the one draw left is still to be had
    // afterwards.
    Tap("#gacha_202/draw_0");
    Tap(Text("UI_BUTTON_CANCEL"));
    Shot("gacha_menu_limited");
    Draw("#gacha_202/draw_0");
    SkipAndLeaveResult();
    ExpectGone("#gacha_202");
    // Drawing from one gacha leaves the level of another as it was.
    EXPECT_EQ(GachaManager::GetGachaLv(103), 7);

    // A year on, the level of 7 has gone back to 1, the value it starts from.
    RestartIntoBattle(365 * 24h);
    Tap("#GACHA");
    EXPECT_EQ(GachaManager::GetGachaLv(103), 1);
}

TEST_P(GachaJourney, TheTutorialGachaIsOfferedUntilItIsDrawn) {
    // With the flag set anew each time, it is the log of draws that ends the offer.
    AtEveryLaunch([] { UserBasicData::Instance().SetEnableTutorialGacha(true); });
    StartAt(143);
    EnterBattle();
    Expect(Text("UI_TUTORIAL_GACHA_DIALOG"));
    Tap(Text("UI_BUTTON_OK"));
    Shot("gacha_tutorial");
    // Leaving without a draw takes the gacha away only for now. The OK after the restart finds the
    // offer's dialog again, because no draw has been logged yet.
    Back();
    ExpectGone("#gacha_1234");

    RestartIntoBattle();
    Tap(Text("UI_BUTTON_OK"));
    Draw("#gacha_1234/draw_0");
    SkipAndLeaveResult();
    ExpectGone("#gacha_1234");
    RestartIntoBattle();
    // Gives the dialog time to come up; looking at once could miss an offer that appears a moment
    // later.
    Wait(0.5s);
    EXPECT_FALSE(Sees(Text("UI_TUTORIAL_GACHA_DIALOG")));
}

TEST_P(GachaJourney, ThePreviewGivesNothingReplaysForAnHourAndReturnsOnTheTwentyFirst) {
    OpenGachaAt(33, 0);
    // The mark is there before the draw and gone after it, so it stands for a preview not yet
    // used.
    EXPECT_TRUE(IsMarked());
    const std::vector<Node*> rows = World::Instance().FindByName("gacha_3")->Parent()->Children();
    EXPECT_EQ(rows.front()->name, "gacha_3") << "the preview leads the list";
    Draw("#gacha_3/draw_0");
    SkipAndLeaveResult();
    EXPECT_FALSE(IsMarked());
    // The result was shown but given up: no servant was gained and no draw was reported to the
    // server.
    EXPECT_EQ(ServantRoster::GetUserServantDataCount(), 0);
    EXPECT_TRUE(server.Requests("gachaLog").empty());
    Expect(Text("UI_CREDIT_GACHA_BUTTON_NEXT_DATE", "6/21"));
    Shot("gacha_preview_used");

    // Until it lapses, the same result can be shown again, and it is left the same way as the
    // first time.
    Tap("#gacha_3/backup");
    Shot("gacha_preview_backup", 1.2s);
    Tap("#credit_cancel");
    Tap(Text("UI_BUTTON_OK"));

    // An hour later the gacha is still listed but has no new draw to offer. Six more days reach
    // the 6/21 named above, and the mark returns.
    RestartIntoBattle(1h);
    Tap("#GACHA");
    Expect("#gacha_3/contents");
    EXPECT_FALSE(IsMarked());
    RestartIntoBattle(6 * 24h);
    EXPECT_TRUE(IsMarked());
}

TEST_P(GachaJourney, BackingOutGivesUpAPreviewsResultWhenItAsks) {
    OpenGachaAt(33, 0);
    Draw("#gacha_3/draw_0");
    Tap("#skip");
    AwaitReveal();
    Tap("#credit_cancel");
    Expect(Text("UI_CREDIT_GACHA_CANCEL_CONFIRM"));

    std::mt19937 random(1);
    // Backing out of the question counts as giving the result up, not as going back to it, so the
    // result's own button must be gone afterwards. The fixed seed keeps the run repeatable.
    CloseSomething(*this, 0, random);
    ExpectGone("#credit_cancel");
    ExpectTheBattleGoesOn(*this);
}

TEST_P(GachaJourney, ThePreviewMarksTheButtonOnlyWhileItIsOnOffer) {
    // The preview runs only from January to February, while the journeys play in June. The other
    // gacha has no dates and stays on offer, so finding it first proves that the list is up before
    // the preview is missed.
    const std::string header = "gacha_id,bg_image,title_key,desc_key,gacha_type,date_from,date_to,gacha_menu_id\n";
    UseTable<GachaMaster>(header + "3,gacha_stars,GACHA_TITLE_3,GACHA_DESC_3,credit,01/01 00:00,02/01 00:00,3\n" +
                          "2,gacha_crystals,GACHA_TITLE_2,GACHA_DESC_2,normal,,,2");
    OpenGachaAt(33, 0);
    Expect("#gacha_2");
    EXPECT_FALSE(Sees("#gacha_3"));
    EXPECT_FALSE(IsMarked());
}

TEST_P(GachaJourney, TheNewsListsTheDatedGachasAndLeadsToThem) {
    StartAt(33);
    EnterBattle();
    Tap("#CONFIG");
    Tap("#NEWS");
    Tap(Text("UI_NEWS_TAB_EVENT"));
    Expect("#GACHA_202");
    // Only gachas with dates are news; number 2 has none. Tiles in the news are named in capitals
    // and the rows of the gacha panel in small letters, so the last line can only be met by the
    // panel.
    EXPECT_FALSE(Sees("#GACHA_2"));
    Tap("#GACHA_103");
    Expect("#gacha_103");
}

/// The news shows a dated gacha by the banner that the gacha panel shows, but for its draws: its pickups one at a time,
/// turned by its arrows, or all at once, each telling what it can do; and a tap on the rest of it leads to the gacha.
TEST_P(GachaJourney, TheNewsShowsEachGachaByItsOwnBannerWithoutItsDraws) {
    constexpr int onePickup = 501;
    constexpr int threePickups = 502; // and ending soon
    constexpr int allAtOnce = 503;
    AtEveryLaunch([] {
        // The journey starts at stage 200, beyond this bound, so the news comes up by itself on
        // entering the battle and needs no tap.
        UseConstant("NEWS_POP_UP_MIN_STAGE", 150);
        UseTable<GachaMaster>(
            "gacha_id,bg_image,title_key,desc_key,gacha_type,date_from,date_to,gacha_menu_id,gacha_lv_id,"
            "display_type,gacha_provide_rate_id,limit_id\n"
            "501,gacha_library,GACHA_TITLE_101,GACHA_DESC_101,normal,06/01 00:00,06/30 00:00,101,2,one,1,0\n"
            "502,gacha_lanterns,GACHA_TITLE_103,GACHA_DESC_103,normal,06/01 00:00,06/16 00:00,103,2,one,1,0\n"
            "503,gacha_lake,GACHA_TITLE_202,GACHA_DESC_202,normal,06/10 00:00,06/24 00:00,202,0,all,3,2");
        // A gacha's rows give its pickups in order: for 502 these are servant 1, servant 18 and
        // artifact 14, which the checks below call 0, 1 and 2.
        UseTable<GachaDisplayMaster>(
            "gacha_id,display_type,display_type_id,scale\n501,servant,23,1\n"
            "502,servant,1,1\n502,servant,18,1\n502,artifact,14,1\n"
            "503,servant,1,0.78\n503,servant,19,0.78");
    });
    const auto rowName = [](int gacha) { return fmt::format("GACHA_{}", gacha); };
    const auto row = [&rowName](int gacha) { return "#" + rowName(gacha); };
    // The names of the gacha's pickups that its row shows, in their order.
    const auto shownPickups = [&row](int gacha) {
        // A name is looked for on the whole screen and then kept only if it lies within this
        // gacha's row, because servant 1 is a pickup of both 502 and 503. A row that is not there
        // gives an empty list.
        std::vector<std::string> shown;
        const std::vector<Node*> rows = FindTargets(row(gacha));
        for (const GachaDisplayMaster* pickup : GachaDisplayMasterManager::Instance().GetList(gacha)) {
            const std::string name = pickup->Item().Name();
            const auto inRow = [&rows](const Node* seen) { return !rows.empty() && seen->IsWithin(*rows.front()); };
            if (std::ranges::any_of(FindTargets(name), inRow)) shown.push_back(name);
        }
        return shown;
    };
    const auto pickupName = [](int gacha, std::size_t index) {
        return GachaDisplayMasterManager::Instance().GetList(gacha).at(index)->Item().Name();
    };
    StartAt(200);
    EnterBattle();

    Expect(row(onePickup));
    Shot("news_gachas");
    for (const int gacha : {onePickup, threePickups, allAtOnce}) {
        SCOPED_TRACE(gacha);
        EXPECT_FALSE(Sees(row(gacha) + "/draw_0") || Sees(row(gacha) + "/levels"));
        EXPECT_TRUE(Sees(row(gacha) + "/contents") && Sees(row(gacha) + "/rates"));
        // Arrows belong to banners that show one pickup at a time, even where there is just one to
        // show.
        EXPECT_EQ(Sees(row(gacha) + "/left") && Sees(row(gacha) + "/right"), gacha != allAtOnce);
        EXPECT_EQ(TileSays(rowName(gacha), Text("UI_NEWS_ENDING_SOON")), gacha == threePickups);
    }
    EXPECT_EQ(shownPickups(onePickup), std::vector{pickupName(onePickup, 0)});
    EXPECT_EQ(shownPickups(allAtOnce), (std::vector{pickupName(allAtOnce, 0), pickupName(allAtOnce, 1)}));
    EXPECT_TRUE(
        TileSays(rowName(allAtOnce), Text("GACHA_REMAIN", GachaMasterManager::Instance().GetRemainCount(allAtOnce))));

    // Both ways round, and past either end. Each pickup fades in as it comes.
    const auto turn = [&](int gacha, const std::string& arrow) {
        Tap(row(gacha) + "/" + arrow);
        Wait(0.3s);
    };
    // With a single pickup, turning comes back to the same one. The banner of 502 must not have
    // moved along with it.
    turn(onePickup, "right");
    EXPECT_EQ(shownPickups(onePickup), std::vector{pickupName(onePickup, 0)});
    EXPECT_EQ(shownPickups(threePickups), std::vector{pickupName(threePickups, 0)});
    // Starting from 0, three turns to the right give 1, 2 and, past the end, 0 again; one to the
    // left then goes past the beginning to 2.
    for (const auto& [arrow, shown] : {std::pair{"right", 1}, {"right", 2}, {"right", 0}, {"left", 2}}) {
        turn(threePickups, arrow);
        EXPECT_EQ(shownPickups(threePickups), std::vector{pickupName(threePickups, shown)}) << arrow;
    }
    Shot("news_gachas_turned");

    Tap(row(threePickups) + "/pickup");
    Expect(Text("GACHA_PREVIEW_NOTICE"));
    Shot("news_gacha_pickup");
    Back();
    EXPECT_TRUE(Sees("#NewsPanel")) << "the back key closes the detail, not the news beneath it";
    // The buttons on a banner open their own dialogs over the news; only a tap elsewhere on it,
    // here on the title, opens the gacha panel and closes the news.
    Tap(row(allAtOnce) + "/rates");
    Expect(Text("UI_GACHA_PROVIDE_RATE_TITLE"));
    Back();
    EXPECT_FALSE(GlobalMenuManager::Instance().IsShowing(Panel::GACHA));
    Tap(Text("GACHA_TITLE_202"));
    WaitUntil([] { return GlobalMenuManager::Instance().IsShowing(Panel::GACHA); });
    EXPECT_FALSE(Sees("#NewsPanel"));
    // Where the same banners draw, and tell the level that drawing raises.
    Expect("#gacha_503/draw_0");
    Expect("#gacha_501/levels");
    Back();

    Tap("#CONFIG");
    Tap("#NEWS");
    Tap(Text("UI_NEWS_TAB_EVENT"));
    Expect(row(onePickup));
    Shot("news_gachas_settings");
    for (int i = 0; i < 2; ++i) Drag({0, -300}, {0, 400});
    Shot("news_gachas_settings_end", 1s);
    EXPECT_EQ(shownPickups(threePickups), std::vector{pickupName(threePickups, 0)}) << "each showing starts afresh";
}

TEST_P(GachaJourney, TheDevelopersListLeavesOutGachasThatHaveBegunAndLeadsToAReport) {
    AtEveryLaunch([] { Settings::Instance().debugMode = true; });
    EnterBattle();
    // Builds the label of a button in the list exactly as it is shown, since the buttons are found
    // by their text; a change to that layout must be made here too.
    const auto button = [](int id) {
        const GachaMaster& gacha = GachaMasterManager::Instance().Get(id);
        return fmt::format("ID: {}\n{}\n{}-{}", id, Text(gacha.title_key), gacha.date_from, gacha.date_to);
    };
    GachaManager::DebugGachaCheck();
    // Number 104 has yet to begin and 103 is already running, so only the first may be listed.
    Expect(button(104));
    EXPECT_FALSE(Sees(button(103)));
    Shot("gacha_check_list");
    Tap(button(104));
    Expect(GachaManager::GetGachaCheckReport(GachaMasterManager::Instance().Get(104)));
    Shot("gacha_check_report");
}

TEST_P(GachaJourney, ABountyDrawCostsItsMaterialAndNoCrystals) {
    // A single draw costs 10 of the material: 12 leave 2, and the draw of ten is refused. The 1000
    // crystals held show that the shortage is one of material and that no crystals are taken
    // instead.
    MaterialManager::AddMaterial(GachaManager::BOUNTY_GACHA_COST_MATERIAL_ID, 12);
    OpenGachaAt(33, 1000);
    ScrollMenuPanel& panel = Spawn<ScrollMenuPanel>(Text("UI_GLOBAL_MENU_GACHA"));
    for (const char* type : {"bounty", "champion", "beginner", "pack_gacha"})
        GachaManager::SetMenuPanelGachaList(GachaManager::Instance().GetAvailableGachaList(type), panel, {});
    panel.Show();
    Shot("gacha_bounty");
    Tap("#gacha_31/help");
    Tap("#close");

    Tap("#gacha_31/draw_1");
    Expect(Text("UI_SHOP_COST_SHORTAGE"));
    Back();
    Draw("#gacha_31/draw_0");
    EXPECT_EQ(MaterialManager::GetMaterialNum(GachaManager::BOUNTY_GACHA_COST_MATERIAL_ID), 2);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 1000);
}

/// The longest names of both kinds and every size of count, as the preview's backup shows a draw again: in a grid with
/// a servant, whose lines are taller, and in one of artifacts alone, whose names fill their lines to the bottom.
TEST_P(GachaJourney, TheLongestNamesAndTheLargestCountsKeepClearOfEachOther) {
    // Holds the row itself, because the results handed to the canvas only point to it. A count of
    // 0 stands for a new item, any other for a duplicate.
    struct Pull {
        GachaContentsMaster row;
        int count;
    };
    // The artifacts of the longest names, beside the servants of the longest.
    constexpr std::array longestArtifacts{15, 7, 19, 14, 8};
    std::vector<Pull> withServants{{{0, "servant", 4}, 0},   {{0, "servant", 21}, 2},    {{0, "artifact", 15}, 100},
                                   {{0, "servant", 22}, 5},  {{0, "artifact", 7}, 10},   {{0, "artifact", 19}, 20},
                                   {{0, "servant", 18}, 50}, {{0, "artifact", 14}, 100}, {{0, "artifact", 8}, 4},
                                   {{0, "servant", 15}, 0}};
    // Each of them twice, with the largest count on all but one NEW in each of the grid's first two lines.
    std::vector<Pull> artifactsAlone;
    // Ten places go through the five names twice: place 0 is artifact 15 as NEW and place 5 the
    // same one with 100, while place 6 is artifact 7 as NEW.
    for (std::size_t place = 0; place < 2 * longestArtifacts.size(); ++place) {
        const bool isNew = place == 0 || place == 6;
        artifactsAlone.push_back({{0, "artifact", longestArtifacts[place % longestArtifacts.size()]}, isNew ? 0 : 100});
    }
    // Kept outside the loop and unchanged, so that the rows the results point to outlive each
    // canvas.
    const std::array draws{std::move(withServants), std::move(artifactsAlone)};
    EnterBattle();
    AdManager::Instance().HideBanner(); // as a draw does
    for (std::size_t draw = 0; draw < draws.size(); ++draw) {
        GachaResults results;
        for (const Pull& pull : draws[draw]) {
            results.push_back({.gachaContentsMaster = &pull.row,
                               .isChangeDuplicateReward = pull.count > 0,
                               .duplicateRewardNum = pull.count});
        }
        auto& canvas = Spawn<GachaResultCanvas>();
        canvas.Show(GachaMasterManager::Instance().Get(103), std::move(results), {}, true);
        AwaitReveal();
        Shot(draw == 0 ? "gacha_result_longest" : "gacha_result_artifacts");
        SCOPED_TRACE(draw);
        ExpectTheGridToReadClearly(10);
        // The icons of both draws have the same names and are looked up in the whole world, so the
        // first canvas must be gone before the second is measured.
        canvas.Destroy();
        Wait(0.1s);
    }
}

} // namespace
