/*
 * Plays the shop, the present box and the trade centre through their own screens and checks what
 * the player holds afterwards. A case puts small master tables and, where needed, a stocked box in
 * place, enters the battle, taps through menus and dialogs, and compares balances with the
 * expected sums. What must still hold after a kill or a restart is registered through
 * AtEveryLaunch before Enter. TradeJourney builds on the steps of ShopJourney with offers that are
 * paid in GOD_BALL.
 */
#include "app/ads/ad_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/stage_header.h"
#include "app/panels/menu_panel.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/pop_manager.h"
#include "battle/player/player_status_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_manager.h"
#include "drive/targets.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/gacha/gacha_draw.h"
#include "economy/pass/monthly_bonus.h"
#include "economy/presents/common_reward_manager.h"
#include "economy/presents/present_manager.h"
#include "economy/shop/iap_master.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_master.h"
#include "economy/trade/trade_center_manager.h"
#include "engine/scene/world.h"
#include "foundation/layers.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/time/disp_time_string.h"
#include "platform/analytics.h"
#include "platform/url_opener.h"
#include "support/battle_journey.h"

namespace {

using enum GameMoney::TYPE;

class ShopJourney : public BattleJourney {
protected:
    void Enter() {
        StartAt(33);
        EnterBattle();
    }
    void Ok() { Tap(Text("UI_BUTTON_OK")); }
    static BigInt Crystals() { return GameMoney::Get(IAP_ITEM); }
    static bool IsPaused() { return StageTimer::Instance().IsPause(); }
    static std::string DoneTitle(std::string_view key) { return Text("UI_DIALOG_PURCHASE_DONE_TITLE", Text(key)); }

    /// Puts presents in the box in place of the server's, each given as its type, argument and count.
    void StockBox(std::initializer_list<std::tuple<const char*, int, int>> presents) {
        std::vector<std::string> rows;
        // Ids count from one in the order given, since the size is read before the row goes in. A
        // case can therefore address its second present as #present_2.
        for (const auto& [type, arg, count] : presents) {
            rows.push_back(
                fmt::format(R"({{"id":{},"present_type":"{}","present_type_arg":{},"present_count":{},"text":"Gift"}})",
                            rows.size() + 1, type, arg, count));
        }
        // The list is captured by value because the closure runs at later launches, when rows is
        // gone. Each launch gets the full list again, claimed presents included, so an empty box
        // after a restart shows that the claim is remembered.
        AtEveryLaunch(
            [this, list = fmt::format("[{}]", fmt::join(rows, ","))] { server.AnswerWith("present_index", list); });
    }
    void OpenBox() {
        Tap("#CONFIG");
        Tap("#PRESENT");
    }
    /// Answers dialogs, from the top down, until the target can be tapped.
    void DismissUntil(std::string_view target) {
        // Each round waits up to 30 seconds of its own, so a chain of dialogs gets that long per
        // dialog. The target is tried before OK: once it can be tapped, an OK button beside it is
        // left alone.
        WaitUntil([&] { return CanTap(target) || CanTap(Text("UI_BUTTON_OK")); }, 30s);
        if (CanTap(target)) return;
        Ok();
        DismissUntil(target);
    }
    void Draw(std::string_view button) {
        Tap(button);
        Ok();
        Tap("#skip");
        WaitUntil([this] { return CanTap("#close"); }, 30s);
        Tap("#close");
    }
};
IN_BOTH_LANGUAGES(ShopJourney);

TEST_P(ShopJourney, WithoutCrystalsYesLeadsToTheShopWhereTheBattleGoesOn) {
    UseTable<ShopMaster>("shop_id,tab_type,date_from,date_to\n1,2,,\n2,3,,\n3,2,01/01 00:00,02/01 00:00");
    Enter();
    Tap("#GACHA");
    Tap("#gacha_2/draw_1");
    Tap(Text("UI_BUTTON_YES"));
    Expect(Text("UI_SHOP_EMPTY"));
    Shot("shop");
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Sees(Text("UI_SHOP_TAB_SALE")));
    EXPECT_FALSE(Sees("#reward_gacha"));
    EXPECT_EQ(ShopManager::GetShopList(ShopManager::TAB_TYPE::Sale).size(), 1);
    Tap("#law_01");
    Tap("#law_02");
    const std::vector<std::string> notices = {Define::HELP_URL_LAW_01(), Define::HELP_URL_LAW_02()};
    EXPECT_EQ(platform::UrlOpener::Instance().Opened(), notices);
    Back();
    EXPECT_FALSE(ShopManager::Instance().IsOpened());
}

TEST_P(ShopJourney, CoinsFlyToTheHeaderUnderAnOpenMenu) {
    const auto pickupFlights = [] {
        std::vector<const MoveObjLight*> flights;
        for (const MoveObjLight* flight : World::Instance().FindAll<MoveObjLight>()) {
            if (flight->IsPickup()) flights.push_back(flight);
        }
        return flights;
    };
    const auto dropCoinsAndCatchThemFlying = [&] {
        PopManager::Instance().PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::COIN, 30, BigInt(5));
        // The loops over the flights would pass on an empty list. Waiting for ten at once makes
        // sure that they have something to check.
        WaitUntil([&] { return pickupFlights().size() >= 10; });
    };
    Enter();
    Tap("#SHOP");
    Expect(Text("UI_SHOP_EMPTY"));
    dropCoinsAndCatchThemFlying();
    for (const MoveObjLight* flight : pickupFlights()) {
        EXPECT_LT(flight->sorting, ShopManager::Instance().GetMenuPanel().sorting);
        EXPECT_GT(flight->sorting, (Sorting{layers::stage_ui, 100}));
    }
    Shot("shop_coins_under_the_menu", 0s);

    // The second tap on the same button puts the shop away. With no panel to stay under, the coins
    // must now sort above the header.
    Tap("#SHOP");
    dropCoinsAndCatchThemFlying();
    for (const MoveObjLight* flight : pickupFlights()) {
        EXPECT_GT(flight->sorting, GlobalMenuManager::Instance().Header().sorting);
    }
}

TEST_P(ShopJourney, AKillDuringTheWheelOfAClaimedPackKeepsItsCrystalsOnce) {
    // A single row makes the wheel's result certain: 700. The table is set at every launch because
    // the game started after the kill needs it again.
    AtEveryLaunch([] { UseTable<CrystalRouletteRewardMaster>("id,crystal,weight\n1,700,1"); });
    StockBox({{"iapitem", 23, 1}});
    Enter();
    const BigInt before = Crystals();
    OpenBox();
    Tap("#present_1/claim");
    Wait(1s);
    // The close button is not ready yet, so the kill below falls in the middle of the wheel.
    // Without that the rest would prove nothing, hence ASSERT.
    ASSERT_FALSE(CanTap("#close"));

    KillIntoBattle();
    EXPECT_EQ(Crystals() - before, 700);
    OpenBox();
    Expect(Text("UI_PRESENT_NOTHING"));
    EXPECT_EQ(Crystals() - before, 700);
}

TEST_P(ShopJourney, ClaimingAllPaysTheWheelAndLosesNeitherFreeDraw) {
    // Row 2 of the wheel has weight 0 and cannot come up, which leaves 700. Special packs 1 and 2
    // both pay resource 900001, 3 crystals, and differ in their free draw: gacha 21 for the first,
    // 22 for the second.
    AtEveryLaunch([] {
        UseTable<CrystalRouletteRewardMaster>("id,crystal,weight\n1,700,1\n2,5,0");
        UseTable<SpecialPackMaster>(
            "id,resource_id,gacha_id,title_key\n"
            "1,900001,21,SPECIAL_PACK_TITLE_1\n2,900001,22,SPECIAL_PACK_TITLE_2");
        AddRows<ResourceTableMaster>("resource_table_id,resource_type,count\n900001,CRYSTAL,3");
    });
    // Present 3 names special pack 2, with gacha 22. Present 4 is shop item 22, which shows itself
    // below as special pack 1 with gacha 21; the two uses of 22 are unrelated.
    StockBox({{"crystal", 0, 40}, {"iapitem", 23, 1}, {"iapsppack", 2, 1}, {"iapitem", 22, 1}});
    Enter();
    OpenBox();
    Expect("#present_4");
    Tap("#claim_all");
    Ok();
    // Three of the four are claimed. The fourth, the second bundle with a free draw, stays in the
    // box and is claimed by hand further down.
    Expect(Text("DIALOG_RESULT_CLAIM_BODY", 3));
    // 40 from the crystals, 700 from the wheel and 3 from special pack 2 make 743. The wheel's
    // share is already in, though its show comes later.
    EXPECT_EQ(Crystals(), 743);
    Ok();
    Shot("shop_reward_gacha");
    Draw("#gacha_22/draw_0");
    EXPECT_EQ(ShopManager::GetNotAppliedGachaId(), 0);

    DismissUntil("#close");
    Tap("#close"); // the wheel
    DismissUntil("#present_4/claim");
    Tap("#present_4/claim");
    Expect(DoneTitle("SPECIAL_PACK_TITLE_1"));
    EXPECT_FALSE(Sees("#reward_gacha")) << "it waits for the bundle's dialog";
    DismissUntil("#gacha_21/draw_0");
    // Leaves without drawing, so the draw of gacha 21 is still owed and the shop has to offer it
    // after the restart.
    Back();
    EXPECT_FALSE(Sees("#reward_gacha"));
    EXPECT_TRUE(PresentManager::Instance().IsOpened());

    RestartIntoBattle();
    const std::size_t servants = ServantManager::GetUserServantDataCount();
    Tap("#SHOP");
    Draw("#gacha_21/draw_0");
    EXPECT_GT(ServantManager::GetUserServantDataCount(), servants);

    RestartIntoBattle();
    Tap("#SHOP");
    Expect(Text("UI_SHOP_EMPTY"));
    EXPECT_FALSE(Sees("#reward_gacha"));
    Back();
    OpenBox();
    Expect(Text("UI_PRESENT_NOTHING"));
    // 743 and the 3 crystals of the bundle claimed by hand: neither restart paid anything twice.
    EXPECT_EQ(Crystals(), 746);
}

TEST_P(ShopJourney, EachPerkPackPaysCrystalsAndThenTellsOfItsPerk) {
    struct Case {
        int pack;
        std::string name;
        bool (*isGranted)();
    };
    const std::vector<Case> cases{
        {11, "VIDEOBREAK", AdManager::IsVideoSkip},
        {12, "INSTBREAK", AdManager::IsInstSkip},
        {13, "BANNERBREAK", AdManager::IsBannerSkip},
        {14, "AUTOLVUP", PlayerStatusManager::GetPlayerLvUpAutoState},
        {15, "DECK",
         [] { return ServantManager::decks.GetMaxDeckNum() > 10 && ArtifactManager::decks.GetMaxDeckNum() > 10; }},
    };
    Enter();
    for (const Case& perk : cases) {
        SCOPED_TRACE(perk.name);
        const BigInt before = Crystals();
        // The packs are granted one after another in one session, so this also shows that no
        // earlier pack brought this perk along.
        EXPECT_FALSE(perk.isGranted());
        CommonRewardManager::ExecRewardGet("iapitem", perk.pack, 1);
        EXPECT_TRUE(perk.isGranted());
        EXPECT_EQ(Crystals(), before + 1100);
        Expect(DoneTitle("IAP_TITLE_" + perk.name));
        if (perk.pack == 12) Shot("shop_perk_pack");
        Ok();
        Expect(Text("IAP_" + perk.name + "_PACK_RESULT_DIALOG"));
        if (perk.pack == 14) Shot("shop_perk_notice");
        Ok();
    }
}

TEST_P(ShopJourney, TheOtherPacksPayWhatTheirRowsSayAndUnknownOnesNothing) {
    UseTable<IAPMaster>(
        "iap_id,title_key,iap_type,iap_type_arg\n1,IAP_TITLE_CRYSTAL,crystal,7\n"
        "2,IAP_TITLE_BEGINNER,pack,1\n3,,vip,0\n4,,season,0\n5,IAP_TITLE_MONTH,month,36100\n"
        "6,,pack,2\n7,,sp_pack,99\n8,,mystery,0");
    UseTable<IAPSeasonPackMaster>(
        "month,title_key,resource_table_id\n1,IAP_SEASON_TITLE_1,900001\n"
        "6,IAP_SEASON_TITLE_6,900002");
    AddRows<ResourceTableMaster>("resource_table_id,resource_type,count\n900001,CRYSTAL,11\n900002,CRYSTAL,66");
    UseConstant("BEGINNER_PACK_CRYSTAL_NUM", 50);
    Enter();
    const int forcedServants = GachaDraw::GetGachaForceServantNum();

    // Item 4 names no month and pays the row of month 6, while iapitemseason picks the month by
    // its argument: 1 pays 11, and 2, which has no row, pays nothing. An empty title marks the
    // packs that must open no dialog.
    const std::vector<std::tuple<const char*, int, int, std::string>> cases{
        {"iapitem", 1, 7, DoneTitle("IAP_TITLE_CRYSTAL")},
        {"iapitem", 2, 50, DoneTitle("IAP_TITLE_BEGINNER")},
        {"iapitem", 3, 1300, Text("DIALOG_REWARD_TITLE")},
        {"iapitem", 4, 66, DoneTitle("IAP_SEASON_TITLE_6")},
        {"iapitemseason", 1, 11, DoneTitle("IAP_SEASON_TITLE_1")},
        {"iapitemseason", 2, 0, ""},
        {"iapitem", 6, 0, ""},
        {"iapitem", 7, 0, ""},
        {"iapitem", 8, 0, ""},
        {"iapitem", 99, 0, ""},
        {"iapsppack", 99, 0, ""},
    };
    for (const auto& [type, arg, crystals, title] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", type, arg));
        const BigInt before = Crystals();
        // True is expected for unknown packs as well, so only the balance tells whether anything
        // was paid.
        EXPECT_TRUE(CommonRewardManager::ExecRewardGet(type, arg, 1));
        EXPECT_EQ(Crystals(), before + crystals);
        // A purchase dialog pauses the battle. For a pack without one, this also checks that the
        // OK of an earlier round has let the battle go on.
        EXPECT_EQ(IsPaused(), !title.empty());
        if (title.empty()) continue;
        Expect(title);
        // Season 2 has the argument 2 as well, but its empty title has already ended that round.
        if (arg == 2) Shot("shop_beginner_pack");
        Ok();
    }
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    EXPECT_EQ(GameMoney::Get(RELIC), constants.GetInt("BEGINNER_PACK_RELIC_NUM"));
    EXPECT_EQ(MaterialManager::GetMaterialNum(constants.GetInt("BEGINNER_PACK_MATERIAL_ID")),
              constants.GetInt("BEGINNER_PACK_MATERIAL_NUM"));
    EXPECT_EQ(GachaDraw::GetGachaForceServantNum(), forcedServants + 1);

    CommonRewardManager::ExecRewardGet("iapitem", 5, 1);
    Expect(Text("UI_DIALOG_PURCHASE_DONE", Text("IAP_TITLE_MONTH")));
    EXPECT_TRUE(MonthlyBonus::GetMonthlyBonusPurchaseState());
}

class TradeJourney : public ShopJourney {
protected:
    // The header is added here, so a row gives type, argument, count, cost, both dates and
    // availability. "SERVANT,18,1,1500,,,1" offers servant 18 for 1500, without dates.
    static void UseOffers(const std::string& rows) {
        UseTable<TradeCenterMaster>("trade_type,trade_type_arg,count,cost,date_from,date_to,is_available\n" + rows);
    }
    void OpenTradeCenter() {
        Tap("#GACHA");
        Tap("#trade_center");
    }
};
IN_BOTH_LANGUAGES(TradeJourney);

TEST_P(TradeJourney, ADuplicatePaysForAServantThatIsThenOwned) {
    // The first free gacha can give nothing but these.
    for (const int servantId : {3, 14, 15, 16, 17}) ServantManager::AddServant(servantId);
    // One short of the price of 600, so the servant can be bought only with what the duplicate
    // from the draw pays.
    GameMoney::Set(599, GOD_BALL);
    Enter();
    Tap("#GACHA");
    Draw("#gacha_1/draw_0");
    DismissUntil("#GACHA");
    const BigInt held = GameMoney::Get(GOD_BALL);
    EXPECT_GT(held, 599);

    Tap("#trade_center");
    Shot("trade_center");
    Tap("#servant_18");
    Shot("trade_servant");
    Tap("#trade");
    Expect(Text("DIALOG_REWARD_TITLE"));
    Ok();
    Expect("#servant_18/owned");
    Tap("#servant_1");
    // The first Back closes only the servant's sheet, the next one the trade centre and the last
    // the gacha menu, after which the battle runs again.
    Back();
    EXPECT_TRUE(TradeCenterManager::Instance().IsOpened());
    EXPECT_THAT(platform::Analytics::Instance().events,
                testing::Contains(platform::Analytics::Event{"trade", {{"type", "servant_18"}}}));
    Back();
    EXPECT_FALSE(TradeCenterManager::Instance().IsOpened());
    Back();
    EXPECT_FALSE(IsPaused());

    RestartIntoBattle();
    EXPECT_TRUE(ServantManager::IsHaveServant(18));
    EXPECT_EQ(GameMoney::Get(GOD_BALL), held - 600);
}

TEST_P(TradeJourney, TheSheetWritesTheCostInFullAsTheListDoes) {
    UseOffers("SERVANT,18,1,1500,,,1");
    GameMoney::Set(1500, GOD_BALL);
    Enter();
    OpenTradeCenter();
    Tap("#servant_18");
    Expect("#trade");
    Shot("trade_servant_cost");
    // The wait for #trade above makes front() valid. The balance is 1500 too and could show the
    // same digits, so a price counts only if it lies within the button.
    const Node& button = *FindTargets("#trade").front();
    EXPECT_TRUE(std::ranges::any_of(FindTargets("1500"), [&](const Node* price) { return price->IsWithin(button); }));
    EXPECT_TRUE(CanTap("#trade"));
}

TEST_P(TradeJourney, OnlyOpenOffersShowAndNothingIsTradedWithoutItsPrice) {
    UseOffers(
        "ARTIFACT,1,9,30,,,1\nARTIFACT,2,1,1,,,0\nARTIFACT,3,1,1,01/01 00:00,02/01 00:00,1\n"
        "MATERIAL,2,5,10,,,1");
    GameMoney::Set(40, GOD_BALL);
    Enter();
    OpenTradeCenter();
    EXPECT_FALSE(Sees("#artifact_2"));
    EXPECT_FALSE(Sees("#artifact_3"));

    Tap("#material_2");
    Shot("trade_material");
    // The sheet was opened with enough to pay. The balance then falls below the price of 10, so
    // the tap itself has to be refused.
    GameMoney::Set(9, GOD_BALL);
    Tap("#1");
    EXPECT_EQ(MaterialManager::GetMaterialNum(2), 0);
    GameMoney::Set(40, GOD_BALL);
    Tap("#material_2");
    Tap("#1");
    Ok();
    EXPECT_EQ(MaterialManager::GetMaterialNum(2), 5);

    Tap("#artifact_1");
    // 40 less 10 for the material leaves exactly the 30 that the artifact costs, and so 0 at the
    // end.
    Tap("#trade");
    Ok();
    Expect("#artifact_1/owned");
    EXPECT_TRUE(ArtifactManager::IsHaveArtifact(1));
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 0);
}

TEST_P(TradeJourney, AShelfShowsThePeriodThatItsOffersShare) {
    const TradeCenterMaster march{"SERVANT", 1, 1, 1, "03/01 00:00", "03/31 12:00", true};
    const TradeCenterMaster later{"SERVANT", 2, 1, 1, "03/10 00:00", "04/05 12:00", true};
    const TradeCenterMaster always{"SERVANT", 3, 1, 1, "", "", true};
    const std::string shared = DispTimeString::GetDateStringFromToString(later.date_from, march.date_to);
    // The shared period runs from the later start to the earlier end, here 03/10 to 03/31,
    // whichever dated offer comes first. The undated offer between the two leaves it as it is,
    // while the pair that begins with the undated one gets no text.
    EXPECT_EQ(TradeCenterManager::GetDateText({&march, &always, &later}), shared);
    EXPECT_EQ(TradeCenterManager::GetDateText({&later, &march}), shared);
    EXPECT_EQ(TradeCenterManager::GetDateText({&always, &march}), "");
    EXPECT_EQ(TradeCenterManager::GetDateText({}), "");
}

} // namespace
