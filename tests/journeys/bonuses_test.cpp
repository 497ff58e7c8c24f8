/*
 * Plays through the game's giveaways and checks what lands in the wallet: presents, the monthly
 * pass, VIP ranks, the crystal roulette, the return bonus, alchemy and the login bonus. A journey
 * first writes its starting state (stage, wallet, tables, what the server will answer), then
 * enters the battle, taps nodes by name or by localized text, and compares balances. Time passes
 * by moving the clock, on a resume or across a restart, since the payouts hang on dates. The
 * restarts also show that a reward is kept and not paid twice.
 */
#include "app/ads/ad_manager.h"
#include "app/config/config.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/stage_header.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/marks.h"
#include "battle/status/status_manager.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_roster.h"
#include "economy/alchemy/alchemy_master.h"
#include "economy/crystal_roulette/crystal_roulette.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "economy/login_bonus/login_bonus_master.h"
#include "economy/pass/monthly_bonus.h"
#include "economy/presents/common_reward_manager.h"
#include "economy/presents/present_manager.h"
#include "economy/return_bonus/return_bonus_manager.h"
#include "economy/shop/iap_master.h"
#include "economy/vip/vip_manager.h"
#include "foundation/master/const_master.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "platform/ads/ad_network.h"
#include "support/battle_journey.h"
#include "support/playfield.h"
#include "support/shortcuts.h"

namespace {

using enum GameMoney::TYPE;

class BonusJourney : public BattleJourney {
protected:
    static BigInt Crystals() { return GameMoney::Get(IAP_ITEM); }
    static int Constant(std::string_view key) { return ConstMasterManager::Instance().GetInt(key); }
    static bool IsPaused() { return StageTimer::Instance().IsPause(); }

    /// A player who has been that far, and is on an ordinary stage again.
    static void HaveReached(int bestStage) {
        // 17 keeps clear of stages such as 10, 20 and 60, where the boss journeys meet a boss,
        // whose intro and countdown would get between the taps. The best stage is raised
        // separately afterwards.
        StartAt(17);
        GlobalSaveDataManager::UpdateMaxStage(bestStage);
    }
    void ComeBackAfter(Seconds away) { SpendSeconds(static_cast<float>(away.count())); }
    void Ok() { Tap(Text("UI_BUTTON_OK")); }
    void CloseWheel(std::string_view shotName = {}) {
        WaitUntil([this] { return CanTap("#close"); }, 30s);
        if (!shotName.empty()) Shot(shotName);
        Tap("#close");
    }
};
IN_BOTH_LANGUAGES(BonusJourney);

class PresentJourney : public BonusJourney {
protected:
    /// With the sample presents, which other journeys are spared.
    void EnterWithPresents() {
        SkipFirstStart(server);
        server.Post(
            "user_sendProfile?user_language=" + std::string(GetParam()),
            {{"userid", std::to_string(GlobalSaveDataManager::GetUserId())}, {"maxstage", "1"}, {"playsec", "1"}});
        // Registered for each launch and not done once, because the journeys restart the game.
        // Mend drops the canned answers, so the two empty lists, which keep news from standing
        // before the box, have to be set after it.
        AtEveryLaunch([this] {
            server.Mend();
            server.AnswerWith("news_get", "[]");
            server.AnswerWith("article_index", "[]");
        });
        EnterBattle();
    }
    void OpenBox() {
        Tap("#CONFIG");
        Tap("#PRESENT");
    }
    static bool IsMarked() { return GlobalMenuManager::Instance().Header().SettingsMark().IsOn(); }
};
IN_BOTH_LANGUAGES(PresentJourney);

TEST_P(PresentJourney, WhatIsClaimedIsPaidOnceAndNeverReturns) {
    // Three copies of servant 3 in one present: the first grants the servant and the other two
    // turn into GOD_BALL. 100 VIP points are enough for rank 1.
    server.Operate({"present-send", "servant", "3", "メンテナンスのおわび", "--text-en", "Sorry for the downtime",
                    "--id", "3", "--until", "2030-06-30"});
    server.Operate({"present-send", "vip", "100", "VIP"});
    EnterWithPresents();
    WaitUntil(IsMarked);
    OpenBox();
    Expect("#present_1");
    Shot("presents");
    Tap("#present_1/claim");
    Expect(Text("DIALOG_RESULT_CLAIM_BODY", 1));
    Ok();
    EXPECT_FALSE(Sees("#present_1"));
    EXPECT_EQ(Crystals(), 100);

    Tap("#claim_all");
    Tap(Text("UI_BUTTON_CANCEL"));
    EXPECT_FALSE(ServantRoster::IsHaveServant(3));
    Tap("#claim_all");
    Ok();
    Expect(Text("DIALOG_RESULT_CLAIM_BODY", 3));
    Ok();
    EXPECT_TRUE(ServantRoster::IsHaveServant(3));
    EXPECT_GT(GameMoney::Get(GOD_BALL), 0) << "the second and third copies are duplicates";
    EXPECT_EQ(MaterialManager::GetMaterialNum(1), 10);
    EXPECT_EQ(VipManager::Instance().GetVipRank(), 1);
    EXPECT_FALSE(IsMarked());
    Back();
    Back();
    EXPECT_FALSE(IsPaused());

    RestartIntoBattle();
    OpenBox();
    Expect(Text("UI_PRESENT_NOTHING"));
    Shot("presents_empty");
    EXPECT_EQ(Crystals(), 100);
}

TEST_P(PresentJourney, LaterSamplesArriveOnAResumeAndAClosedServiceLeadsAway) {
    EnterWithPresents();
    WaitUntil(IsMarked);
    ComeBackAfter(115 * 24h);
    WaitUntil([] { return PresentManager::Instance().Waiting().size() > 2; });
    OpenBox();
    Expect("#present_3");
    Shot("presents_packs", 5s); // after the device's notifications of the time away have slid off

    server.Operate({"close"});
    ComeBackAfter(1s);
    WaitUntil([] { return !PresentManager::Existing(); });
}

TEST_P(PresentJourney, ANewcomerIsAskedToDownloadAServantThatIsNotThere) {
    server.Operate({"present-send", "servant", "1", "?", "--id", "9999"});
    EnterWithPresents();
    OpenBox();
    Expect(Text("UI_CONFIRM_DL_ASSET_AT_PRESENT"));
    EXPECT_FALSE(Sees("#present_1"));
    Tap(Text("UI_BUTTON_CANCEL"));
    EXPECT_FALSE(PresentManager::Instance().IsOpened());
}

TEST_P(BonusJourney, ThePassPaysEachDayWithItsEffectAndEndsAfterThirty) {
    const int daily = Constant("MONTHLY_BONUS_DAILY_CRYSTAL");
    const int bonus = Constant("MONTHLY_BONUS_REPURCHASE_BONUS_CRYSTAL");
    const auto hasEffect = [] {
        return StatusManager::Instance().GetEffectArgSumFromFromType(StatusEffect::FROM_TYPE::MONTH_BONUS,
                                                                     EffectType::ALL_ENEMY_COIN_DROP_ADD) > 0;
    };
    // Returns the crystals gained by one purchase. The reward is granted directly, without a shop
    // payment, and measuring the difference leaves out what earlier days have paid.
    const auto startPass = [this] {
        const BigInt before = Crystals();
        CommonRewardManager::ExecRewardGet("iapitem", IAPMasterManager::Instance().GetMonthMaster().iap_id, 1);
        // A step goes before each look, because a dialog needs a frame to appear; the loop ends at
        // the first frame without an OK button, however many dialogs there were.
        for (Step(); Sees(Text("UI_BUTTON_OK")); Step()) Ok();
        return Crystals() - before;
    };
    HaveReached(30);
    EnterBattle();
    EXPECT_EQ(startPass(), daily + bonus);

    // 11 hours in, the second day's crystals are not yet due; 2 hours later, at 13, they are. The
    // balance is then two daily payments and one bonus.
    RestartIntoBattle(11h);
    EXPECT_TRUE(hasEffect());
    EXPECT_EQ(Crystals(), daily + bonus);
    ComeBackAfter(2h);
    Expect(Text("DIALOG_MONTHLY_BONUS_BODY", daily));
    Shot("pass_daily");
    Ok();
    // Turning the clock back two days must not pay a day again.
    ComeBackAfter(-48h);
    EXPECT_EQ(Crystals(), 2 * daily + bonus);

    ComeBackAfter(Seconds(MonthlyBonus::GetMonthlyBonusRemainSec() + 1));
    Expect(Text("DIALOG_MONTHLY_BONUS_LIMIT_TITLE"));
    Shot("pass_ended");
    Tap("#close");
    EXPECT_FALSE(hasEffect());
    // A purchase 23 hours after the end still earns the repurchase bonus; further down, after 25
    // hours, it pays the daily crystals alone. The two waits sit either side of one day.
    ComeBackAfter(23h);
    EXPECT_EQ(startPass(), daily + bonus);

    ComeBackAfter(MonthlyBonus::length);
    Tap("#close");
    ComeBackAfter(25h);
    EXPECT_EQ(startPass(), daily);
}

TEST_P(BonusJourney, SpendingCrystalsRaisesTheVipRank) {
    GameMoney::Set(80, VIP_PT);
    GameMoney::Set(50, IAP_ITEM);
    GameMoney::Set(50, RELIC);
    EnterBattle();
    // Relics are spent too, and must earn no points: 80 + 50 crystals is 130, while counting the
    // relics would give 180.
    GameMoney::Use(50, RELIC);
    GameMoney::Use(50, IAP_ITEM);
    Expect(Text("UI_VIP_PT_GET_TEXT", 50));
    Expect(Text("DIALOG_VIP_RANK_UP_TITLE", 1));
    Shot("vip_rank_up");
    ExpectGone(Text("DIALOG_VIP_RANK_UP_TITLE", 1));
    EXPECT_EQ(GameMoney::Get(VIP_PT), 130);
    EXPECT_GT(StatusManager::Instance().GetStatus().returnBonusCoinAddPer, 0);

    Tap("#CONFIG");
    Tap("#VIP");
    Expect(Text("UI_CURRENT_VIP_RANK", 1));
    Shot("vip");
    Back();
    VipManager::Instance().AddVipPoint(1'000'000);
    Tap("#VIP");
    Expect("1000130");
    ExpectGone(Text("UI_CURRENT_SLASH_MAX", 1'000'130, 12'000)); // the top rank has nothing further to count to
    Shot("vip_top");
}

TEST_P(BonusJourney, TheCrystalRoulettePaysOnceEvenIfTheGameQuitsMidSpin) {
    EnterBattle();
    SpecialDialogManager::Instance().ForceDispDialog("crystal_roulette", 1);
    Shot("crystal_roulette_intro", 1s);
    Tap("#crystal_roulette_provide_rate");
    Expect("30.00%");
    Shot("crystal_roulette_rates");
    Back();
    Tap("#yes");
    CrystalRoulette::PurchaseCrystalRoulette();
    CloseWheel("crystal_roulette");
    Ok();
    const BigInt first = Crystals();
    EXPECT_TRUE(CrystalRouletteRewardMasterManager::Instance().Find(&CrystalRouletteRewardMaster::crystal, first));
    EXPECT_FALSE(IsPaused());

    UseTable<CrystalRouletteRewardMaster>("id,crystal,weight\n1,70,1");
    CrystalRoulette::PurchaseCrystalRoulette();
    // Half a second is well inside the spin, so the restart finds the wheel unfinished. The prize,
    // fixed at 70 by the single row, must be paid once: neither lost nor added again.
    Wait(0.5s);
    RestartIntoBattle();
    EXPECT_EQ(Crystals(), first + 70);
    EXPECT_FALSE(CrystalRoulette::IsAvailableCrystalRoulette());
    MoveClock(12h);
    EXPECT_TRUE(CrystalRoulette::IsAvailableCrystalRoulette());
}

TEST_P(BonusJourney, DoublingTheReturnBonusDropsTwiceTheCoinsAndTheSameRelics) {
    HaveReached(120);
    GameMoney::Set(99, VIP_PT); // so that paying for the doubling raises the rank
    GameMoney::Set(Constant("RETURN_BONUS_DOUBLE_CRYSTAL"), IAP_ITEM);
    EnterBattle();
    // Two seconds short of an hour the button is still missing; the tap then waits for it, which
    // puts the threshold at one hour. Opening and leaving the dialog must not use the bonus up.
    ComeBackAfter(1h - 2s);
    EXPECT_FALSE(Sees("#RETURN_BONUS"));
    Tap("#RETURN_BONUS");
    Back();
    EXPECT_FALSE(IsPaused());

    ComeBackAfter(5h);
    Shot("side_buttons", 5s); // after the device's notifications of the time away have slid off
    // Taken before the claim, because it is the yardstick for the payout. Paying also raises the
    // VIP rank, which adds to the return bonus's coins, and the sum must still be the one offered.
    const ReturnBonusManager::Offer offer = ReturnBonusManager::Instance().MakeOffer();
    EXPECT_EQ(offer.fill, 1);
    Tap("#RETURN_BONUS");
    Shot("return_bonus", 0.8s);
    Tap(Text("UI_BUTTON_RETURN_BONUS_DOUBLE"));
    Shot("return_bonus_double");
    Tap("#1");
    WaitForPickups(*this);
    // Doubling touches the coins alone: an offer of 10 coins worth 5 each and 2 relics pays 100
    // money and still 2 relics.
    EXPECT_EQ(GameMoney::Get(MONEY), offer.moneyPerCoin * offer.coins * 2);
    EXPECT_EQ(GameMoney::Get(RELIC), offer.relics);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_FALSE(Sees("#RETURN_BONUS"));
}

TEST_P(BonusJourney, TheSideButtonsMakeWayForTheRevengePanel) {
    StartAt(150);
    EnterBattle();
    WaitForCountdown();
    // A restart in a boss fight counts as a loss and brings up the revenge panel, and two hours
    // away are enough for the return bonus, so both want the screen at once.
    RestartIntoBattle(2h);
    Expect("#revenge_title");
    Shot("side_buttons_revenge", 4s);
    Tap("#RETURN_BONUS");
    Tap(Text("UI_BUTTON_CLAIM"));
    WaitForPickups(*this);
    EXPECT_GT(GameMoney::Get(MONEY), 0);
}

TEST_P(BonusJourney, AReturnBonusOutlastsAQuitWhileItStillLiesOnTheField) {
    HaveReached(120);
    EnterBattle();
    ComeBackAfter(5h);
    const ReturnBonusManager::Offer offer = ReturnBonusManager::Instance().MakeOffer();
    Tap("#RETURN_BONUS");
    Tap(Text("UI_BUTTON_CLAIM"));
    EXPECT_GT(CountOnField("coin_s"), 0);

    RestartIntoBattle();
    WaitForPickups(*this);
    // The amount is the full offer: coins on the field at the quit are neither lost nor paid both
    // then and on pickup.
    EXPECT_EQ(GameMoney::Get(MONEY), offer.moneyPerCoin * offer.coins);
    EXPECT_EQ(GameMoney::Get(RELIC), offer.relics);
}

TEST_P(BonusJourney, AlchemyLimitsLastThroughARestartUntilTheNextPeriod) {
    HaveReached(Constant("ALCHEMY_UNLOCK_STAGE"));
    GameMoney::Set(600, RELIC);
    EnterBattle();
    Tap("#ALCHEMY_SHOP");
    Tap(Text("UI_ALCHEMY_SHOP_FREE"));
    Ok();
    Shot("alchemy");
    Tap("#item_34/exchange");
    Shot("alchemy_confirm");
    Back();
    Tap("#materials");
    Back();
    Back();
    EXPECT_FALSE(IsPaused());

    // Two periods, June and July, share content group 1, so the same items return with fresh
    // limits. Item 1 gives 7 crystals for nothing; item 2 gives 7 for 10 relics and may be
    // exchanged twice. The tables are set at each launch because the journey restarts.
    AtEveryLaunch([] {
        UseTable<AlchemyMaster>(
            "id,contents_group_id,date_from,date_to\n1,1,06/01 00:00,07/01 00:00\n2,1,07/01 00:00,08/01 00:00");
        UseTable<AlchemyContentMaster>(
            "id,group_id,order,resource_table_id,cost_resource_table_id,exchange_limit\n"
            "1,1,1,901,0,0\n2,1,2,901,902,2\n3,1,3,901,903,0");
        AddRows<ResourceTableMaster>(
            "resource_table_id,resource_type,count\n901,CRYSTAL,7\n902,RELIC,10\n903,RELIC,1\n903,CRYSTAL,1");
    });
    RestartIntoBattle();
    GameMoney::Set(100, RELIC);
    Tap("#ALCHEMY_SHOP");
    Tap("#item_1/exchange");
    Ok();
    // Item 3 takes its cost from resource table 903, which has two rows, a relic and a crystal; an
    // item with such a mixed cost is not offered.
    EXPECT_FALSE(Sees("#item_3"));
    for (int i = 0; i < 2; ++i) {
        Tap("#item_2/exchange");
        Tap("#1");
        Ok();
    }
    // 7 for the free item and 2 x 7 for item 2 make 21 crystals; 100 - 2 x 10 leaves 80 relics.
    EXPECT_EQ(Crystals(), 21);
    EXPECT_EQ(GameMoney::Get(RELIC), 80);

    RestartIntoBattle();
    Tap("#ALCHEMY_SHOP");
    Expect("#item_1/sold_out");
    Expect("#item_2/sold_out");
    EXPECT_FALSE(CanTap("#item_2/exchange"));
    RestartIntoBattle(20 * 24h);
    Tap("#ALCHEMY_SHOP");
    Expect("#item_2");
    EXPECT_FALSE(Sees("#sold_out"));
}

class LoginBonusJourney : public BonusJourney {
protected:
    /// Enters the battle, and gets past the greeting.
    void LogIn(int daysBefore) {
        HaveReached(LoginBonusManager::openStage);
        // The last date is cleared so that a bonus is due at once, and the count says how many
        // stamps came before: 3 leads to the stamp of day 4.
        SaveWrapper::ResetDate(LoginBonusManager::lastDateKey);
        SaveWrapper::SetInt("LOGIN_BONUS_GET_COUNT_SAVE_KEY", daysBefore);
        platform::AdNetwork::Instance().videoLength = 1s;
        EnterBattle();
        Expect(Text("UI_LOGIN_BONUS_GREETING"));
    }
    /// The wheel pays 1 crystal and closes by itself; a stamp pays 100 on the first day, and 10 on the tenth.
    static void UseQuickPrizes() {
        Config::SetDisableFlag(Config::CONFIG_TYPE::ROULETTE, true);
        AddRows<ResourceTableMaster>(
            "resource_table_id,resource_type,count\n901,CRYSTAL,1\n902,CRYSTAL,100\n903,CRYSTAL,10");
        UseTable<LoginBonusMaster>("id,weight,resource_table_id\n1,100,901");
        std::string sheet = "id,day,resource_table_id\n4,1,902";
        for (int day = 2; day <= 10; ++day) sheet += fmt::format("\n4,{},903", day);
        UseTable<LoginSheetMaster>(sheet);
    }
    void TakeStamp(int day) {
        Expect(fmt::format("#day_{}/stamp", day));
        EXPECT_FALSE(Sees(fmt::format("#day_{}/stamp", day + 1)));
        Ok();
        Expect(Text("DIALOG_REWARD_TITLE"));
        Ok();
        EXPECT_FALSE(IsPaused());
    }
    void SpinAgain() { Tap(Text("UI_LOGIN_BONUS_BUTTON_VIDEO_AGAIN")); }
};
IN_BOTH_LANGUAGES(LoginBonusJourney);

TEST_P(LoginBonusJourney, AVideoEarnsASecondSpinButOnlyOneStamp) {
    LogIn(3);
    Shot("login_greeting");
    Ok();
    CloseWheel("login_wheel");
    Shot("login_offer");
    SpinAgain();
    Tap(Text("PLATFORM_AD_GIVE_UP"));
    Expect(Text("DIALOG_VIDEO_FAILURE"));
    Ok();
    SpinAgain();
    Tap(Text("PLATFORM_AD_COLLECT"));
    CloseWheel();
    ComeBackAfter(1s);
    Ok();
    Shot("login_sheet", 1.1s);
    TakeStamp(4);
    ComeBackAfter(1h);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(LoginBonusManager::GetGetCount(), 4);
}

TEST_P(LoginBonusJourney, TheGreetingWaitsForTheReviewPromptThatCameFirst) {
    AtEveryLaunch([] {
        SaveWrapper::SetBool("REVIEW_DIALOG_OPENED", false);
        SaveWrapper::SetBool("BEGINNER_MISSION_STATE_SAVE_KEY106_1", true); // the first rank is cleared
    });
    HaveReached(LoginBonusManager::openStage);
    SaveWrapper::ResetDate(LoginBonusManager::lastDateKey);
    EnterBattle();
    Expect(Text("UI_REVIEW_HAVE_FUN_BODY"));
    Shot("review_before_greeting");
    EXPECT_FALSE(Sees(Text("UI_LOGIN_BONUS_GREETING"))) << "the greeting opens over the question";
    Tap(Text("UI_REVIEW_HAVE_FUN_BODY_YES"));
    Tap(Text("UI_REVIEW_CONFIRM_REVIEW_NO"));
    Expect(Text("UI_LOGIN_BONUS_GREETING"));
    EXPECT_FALSE(Sees(Text("UI_REVIEW_CONFIRM_REVIEW")));
}

TEST_P(LoginBonusJourney, TheVideoFreePackSpinsAgainAtOnceAndDayElevenStartsANewSheet) {
    UseQuickPrizes();
    AdManager::SetVideoSkipState();
    LogIn(9);
    Ok();
    SpinAgain();
    Ok();
    TakeStamp(10);
    // Two spins at 1 crystal each and 10 for the tenth stamp.
    EXPECT_EQ(Crystals(), 12);

    // 77 is a sheet the table does not have. The tenth stamp filled the old sheet, so the next one
    // has to pick a sheet anew, and sheet 4 is the one there is: 12 + 1 for the spin + 100 for day
    // 1 is 113.
    LoginBonusManager::SetSheetId(77);
    ComeBackAfter(12h);
    Ok();
    Tap(Text("UI_BUTTON_CLOSE"));
    TakeStamp(1);
    EXPECT_EQ(Crystals(), 113);
}

TEST_P(LoginBonusJourney, AQuitMidSpinKeepsTheStampAndDoesNotRepeatAForcedPrize) {
    AtEveryLaunch([] {
        UseQuickPrizes();
        // Put in after UseQuickPrizes, which fills the same table. Row 2 has no weight of its own
        // and comes up just through force_time 1, on the first spin.
        UseTable<LoginBonusMaster>("id,weight,force_time,resource_table_id\n1,100,0,901\n2,0,1,902");
    });
    LogIn(0);
    Ok();
    RestartIntoBattle();
    // 100 for the forced prize and 100 for the first stamp, though the spin was cut off.
    EXPECT_EQ(Crystals(), 200);

    LoginBonusManager::UpdateLastGetDate(); // journeys put it off at each launch
    ComeBackAfter(24h);
    Ok();
    Tap(Text("UI_BUTTON_CLOSE"));
    TakeStamp(2);
    // 1 for an ordinary spin and 10 for day 2; a repeated forced prize would make it 310.
    EXPECT_EQ(Crystals(), 211);
}

TEST_P(LoginBonusJourney, WithoutAVideoTheOfferStillCloses) {
    UseQuickPrizes();
    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::RewardedVideo};
    LogIn(0);
    Back();
    SpinAgain();
    WaitUntil([this] { return Sees(Text("DIALOG_VIDEO_FAILURE")); }, 30s);
    Shot("login_no_video");
    Ok();
    Ok();
    Back();
    TakeStamp(1);
    EXPECT_EQ(Crystals(), 101);
}

} // namespace
