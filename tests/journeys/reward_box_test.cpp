#include "battle/boxes/ad_box_obj.h"
#include "battle/boxes/box_rewards.h"
#include "battle/clock/stage_timer.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "collection/item/item_master.h"
#include "collection/material/material_manager.h"
#include "economy/roulette/roulette_canvas.h"
#include "economy/roulette/video_reward_master.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "online/share/share_manager.h"
#include "online/share/share_menu_dialog.h"
#include "platform/ads/ad_network.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"
#include "support/battle_journey.h"
#include "support/playfield.h"

namespace {

using enum GameMoney::TYPE;

/// What the wallets hold of all that a box can bring.
struct Holdings {
    BigInt coins;
    BigInt crystals;
    BigInt relics;
    /// The material of the pouch, and one given outright.
    int pouched = 0;
    int material = 0;

    static constexpr int pouchedId = 4;
    static constexpr int materialId = 5;

    static Holdings Now() {
        return {GameMoney::Get(MONEY), GameMoney::Get(IAP_ITEM), GameMoney::Get(RELIC),
                MaterialManager::GetMaterialNum(pouchedId), MaterialManager::GetMaterialNum(materialId)};
    }
    Holdings operator-(const Holdings& other) const {
        return {coins - other.coins, crystals - other.crystals, relics - other.relics, pouched - other.pouched,
                material - other.material};
    }
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << fmt::format("{{coins {}, crystals {}, relics {}, pouched {}, material {}}}", held.coins, held.crystals,
                            held.relics, held.pouched, held.material);
    }
};

class RewardBoxJourney : public BattleJourney {
protected:
    /// An ordinary stage, past those on which boxes are switched off.
    void EnterStage() {
        StartAt(17);
        UseConstant("BALL_POP_INTERVAL_SEC", 1000);
        platform::AdNetwork::Instance().videoLength = 1s;
        EnterBattle();
        Wait(0.5s);
    }

    void WatchVideo() {
        Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
        Tap(Text("PLATFORM_AD_COLLECT"));
    }

    /// Waits for the open box's reward, and gives how far that currency has risen from what it was `before` the box was
    /// opened: a prize is paid as it is drawn, and its pickups only show it.
    BigInt Collect(GameMoney::TYPE currency, const BigInt& before) {
        WaitUntil([] { return Boxes() == 0; });
        WaitForPickups(*this);
        EXPECT_FALSE(StageTimer::Instance().IsPause());
        return GameMoney::Get(currency) - before;
    }

    void CloseWheel() {
        WaitUntil([this] { return CanTap("#close"); }, 30s);
        Tap("#close");
    }

    /// Wheels of one row each, whose prize has something of every kind: 6 coins, 2 crystals, 7 relics, 3 of a
    /// material, and a pouch that gives 2 of another whatever the wheel shows for it. A special box holds 5 crystals.
    void UseRichPrizes() {
        AtEveryLaunch([] {
            UseTable<VideoRewardMaster>(
                "id,video_type,reward_type,reward_arg,weight,freebie_resource_table_id\n"
                "1,roulette,,6,1,931\n1,roulette_no_ad,,6,1,931\n1,stage,crystal,5,1,0");
            AddRows<ResourceTableMaster>(
                "resource_table_id,resource_type,resource_type_arg,count\n"
                "931,CRYSTAL,0,2\n931,RELIC,0,7\n931,MATERIAL,5,3\n931,ITEM,1,1\n"
                "932,MATERIAL,4,2\n932,MATERIAL,4,2\n932,MATERIAL,4,2\n932,MATERIAL,4,2");
            AddRows<ItemMaster>(
                "item_id,name_key,image,item_type,resource_table_id\n1,ITEM_NAME_1,item_pouch,random,932");
        });
    }
    static Holdings RichPrize() { return {VideoMoneyPerCoin() * 6, 2, 7, 2, 3}; }
    /// Enters with those prizes, and opens a video box as far as its wheel. Gives what the wallets held before.
    Holdings WatchForRichPrize() {
        UseRichPrizes();
        EnterStage();
        Holdings before = Holdings::Now();
        PopManager::Instance().ForcePopVideoBox("normal");
        PressBox(*this, "ad_box_video_normal");
        WatchVideo();
        return before;
    }
    static int AllMaterials() {
        int sum = 0;
        for (int id = 1; id <= 5; ++id) sum += MaterialManager::GetMaterialNum(id);
        return sum;
    }

    /// Lets the field settle, and checks that nothing more is paid and that no paid pickup is left to come back.
    void ExpectNothingMoreAfter(const Holdings& paid, const Holdings& before) {
        Wait(4s);
        WaitForPickups(*this);
        EXPECT_EQ(Holdings::Now() - before, paid);
        for (const std::string_view tag : {"crystal", "relic_s", "material_04", "material_05"})
            EXPECT_EQ(PopManager::Instance().GetAlreadyPopCount(tag), 0) << tag;
    }

    static bool IsSpinning() {
        const Handle wheel = World::Instance().Find<RouletteCanvas>();
        return wheel && !wheel->FindChild("close")->visible;
    }

    static int Boxes() { return PopManager::Instance().GetAdBoxObjNum(); }
    static bool MusicPlays() {
        return Audio::Instance().Music(0).IsPlaying() || Audio::Instance().Music(1).IsPlaying();
    }
    static BigInt CoinsWorth(int coins) { return Stage().GetCurrentStageMoneyPerCoin() * coins; }
};
IN_BOTH_LANGUAGES(RewardBoxJourney);

TEST_P(RewardBoxJourney, AnIgnoredBoxBlinksAndLeavesAndAFreeOneFollows) {
    UseConstant("VIDEO_BOX_POP_INTERVAL_SEC", 4);
    UseTable<VideoRewardMaster>("id,video_type,reward_arg,weight\n1,roulette_no_ad,6,100");
    EnterStage();
    WaitUntil([] { return Boxes() == 1; });
    const Handle box = World::Instance().Find<AdBoxObj>();
    const auto isSeeThrough = [&] { return box->Children()[1]->color.a < 1; };
    const Seconds dropped = Time::Game();
    WaitUntil(isSeeThrough, 20s);
    EXPECT_NEAR((Time::Game() - dropped).count(), 10, 0.2);
    EXPECT_EQ(Boxes(), 1);
    WaitUntil([] { return Boxes() == 0; });
    EXPECT_NEAR((Time::Game() - dropped).count(), 15, 0.2);

    PressBox(*this, "ad_box_no_ad");
    CloseWheel();
    WaitUntil([] { return CountOnField("coin_s") == 6; });
}

TEST_P(RewardBoxJourney, AVideoBoxSurvivesAFailedVideoAndThenPaysThroughTheWheel) {
    EnterStage();
    PopManager::Instance().ForcePopVideoBox("normal");
    Shot("box_waiting", 2.4s);
    SweepBalls(*this);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    Wait(1s);
    WaitForPickups(*this);

    PressBox(*this, "ad_box_video_normal");
    Shot("box_offer");
    Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
    Tap("#close_ad");
    Expect(Text("DIALOG_VIDEO_FAILURE"));
    Tap(Text("UI_BUTTON_OK"));
    Wait(0.3s);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(MusicPlays());

    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::RewardedVideo};
    PressBox(*this, "ad_box_video_normal");
    Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
    Wait(19.5s);
    EXPECT_FALSE(Sees(Text("DIALOG_VIDEO_NOT_READY")));
    Expect(Text("DIALOG_VIDEO_NOT_READY"));
    Tap(Text("UI_BUTTON_OK"));
    Wait(0.3s);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(MusicPlays());
    platform::AdNetwork::Instance().outOfStock.clear();

    const BigInt before = GameMoney::Get(MONEY);
    PressBox(*this, "ad_box_video_normal");
    WatchVideo();
    Wait(0.1s);
    EXPECT_TRUE(MusicPlays());
    Shot("roulette_spinning", 2s);
    WaitUntil([this] { return CanTap("#close"); }, 30s);
    Shot("roulette_result");
    Tap("#close");
    Shot("box_burst", 1.15s);
    const VideoRewardMaster& firstPrize = VideoRewardMasterManager::Instance().GetRandomResult("roulette", 1);
    EXPECT_EQ(Collect(MONEY, before), CoinsWorth(firstPrize.reward_arg));
}

TEST_P(RewardBoxJourney, ASpecialBoxPaysCrystalsUnlessDeclined) {
    UseTable<VideoRewardMaster>("id,video_type,reward_type,reward_arg,weight\n1,stage,crystal,5,1");
    EnterStage();
    const BigInt before = GameMoney::Get(IAP_ITEM);
    PopManager::Instance().ForcePopVideoBox("special");
    PressBox(*this, "ad_box_video_special");
    Shot("box_special_offer");
    Back();
    Wait(0.3s);
    EXPECT_EQ(Collect(IAP_ITEM, before), 0);

    PopManager::Instance().ForcePopVideoBox("special");
    PressBox(*this, "ad_box_video_special");
    WatchVideo();
    EXPECT_EQ(Collect(IAP_ITEM, before), 5);
}

// A kill leaves the save as it stands, so what is shown only after the wheel or the burst must be paid before them.
TEST_P(RewardBoxJourney, AKillDuringTheWheelKeepsTheWholePrizeAndPaysItOnce) {
    const Holdings before = WatchForRichPrize();
    Wait(1s);
    ASSERT_TRUE(IsSpinning());

    KillIntoBattle();
    EXPECT_EQ(Holdings::Now() - before, RichPrize());
    ExpectNothingMoreAfter(RichPrize(), before);
}

TEST_P(RewardBoxJourney, AKillDuringTheBurstOfAnyBoxKeepsItsPrizeOnce) {
    UseRichPrizes();
    EnterStage();
    const auto killMidBurst = [this](std::string_view box) {
        Wait(0.3s);
        ASSERT_EQ(CountOnField(box), 1) << box;
        for (const std::string_view pickup : {"coin_s", "crystal", "relic_s", "material_05"})
            ASSERT_EQ(CountOnField(pickup), 0) << box << " " << pickup;
        KillIntoBattle();
    };

    Holdings before = Holdings::Now();
    PopManager::Instance().PopNoAdBox();
    PressBox(*this, "ad_box_no_ad");
    CloseWheel();
    killMidBurst("ad_box_no_ad");
    ExpectNothingMoreAfter(RichPrize(), before);

    before = Holdings::Now();
    PopManager::Instance().ForcePopVideoBox("special");
    PressBox(*this, "ad_box_video_special");
    WatchVideo();
    killMidBurst("ad_box_video_special");
    ExpectNothingMoreAfter({.crystals = 5}, before);

    before = Holdings::Now();
    const int materials = AllMaterials();
    PopManager::Instance().PopInterstitialBox();
    PressBox(*this, "ad_box_interstitial");
    Tap("#close_ad");
    killMidBurst("ad_box_interstitial");
    Wait(4s);
    WaitForPickups(*this);
    const Holdings gained = Holdings::Now() - before;
    const BigInt stageWorth = Stage().GetCurrentStageMoneyPerCoin();
    EXPECT_TRUE(gained.coins == stageWorth || gained.coins == stageWorth * 2 || gained.coins == stageWorth * 3)
        << gained.coins;
    EXPECT_EQ(gained.relics, InterstitialReward::Draw(StageDataStore::GetMaxStagePrestageRewardBaseNum(),
                                                      StageDataStore::GetCurrentStagePrestageRewardBaseNum())
                                 .relics);
    EXPECT_EQ(AllMaterials() - materials, 1);
}

TEST_P(RewardBoxJourney, PaidPickupsShowThePrizeWithoutPayingItAgain) {
    const Holdings before = WatchForRichPrize();
    CloseWheel();
    WaitUntil([] { return CountOnField("crystal") == 2 && CountOnField("material_05") == 3; });
    EXPECT_EQ(CountOnField("material_04"), 2);
    EXPECT_EQ(PopManager::Instance().GetAlreadyPopCount("crystal"), 0);
    EXPECT_EQ(Holdings::Now() - before, RichPrize());
    ExpectNothingMoreAfter(RichPrize(), before);

    RestartIntoBattle();
    EXPECT_EQ(CountOnField("crystal"), 0);
    EXPECT_EQ(Holdings::Now() - before, RichPrize());
}

TEST_P(RewardBoxJourney, AnInterstitialThatDoesNotLoadCanBeRetried) {
    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::Interstitial};
    EnterStage();
    const BigInt before = GameMoney::Get(RELIC);
    PopManager::Instance().PopInterstitialBox();
    PressBox(*this, "ad_box_interstitial");
    Wait(9s);
    Expect(Text("UI_DIALOG_INST_LOAD_FAILURE"));
    platform::AdNetwork::Instance().outOfStock.clear();
    Tap(Text("UI_BUTTON_OK"));
    Tap("#close_ad");
    EXPECT_GE(Collect(RELIC, before), 1);
    EXPECT_GE(GameMoney::Get(MONEY), CoinsWorth(1));
}

class ShareBoxJourney : public RewardBoxJourney {
protected:
    void EnterStage() {
        UseConstant("SHARE_BOX_SKIP_CRYSTAL", 3);
        UseConstant("SHARE_BOX_REWARD_COIN", 4);
        GameMoney::Set(5, IAP_ITEM);
        RewardBoxJourney::EnterStage();
    }

    void OpenBox() {
        PopManager::Instance().ForcePopShareBox();
        World::Instance().Find<AdBoxObj>()->Tap();
        Expect(Text("UI_DIALOG_SHARE_TITLE"));
    }

    static const auto& Posts() { return platform::ShareSheet::Instance().Posts(); }
};
IN_BOTH_LANGUAGES(ShareBoxJourney);

TEST_P(ShareBoxJourney, SharingSendsAPictureWithoutTheDialogAndPaysOnce) {
    EnterStage();
    const BigInt before = GameMoney::Get(MONEY);
    OpenBox();
    Shot("share_box");
    const std::string withDialog = Renderer::Instance().CapturePng();
    Tap("#share");
    WaitUntil([] { return !Posts().empty(); });
    EXPECT_THAT(Posts()[0].text, testing::EndsWith(Define::SHARE_URL() + "\n" + Text("SHARE_COMMON_HASHTAG")));
    EXPECT_THAT(ReadFile(Posts()[0].picture).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_NE(ReadFile(Posts()[0].picture), withDialog);
    World::Instance().Find<ShareMenuDialog>()->OnButtonClick("share");
    Shot("share_sheet", 0.1s);
    Tap(Text("PLATFORM_CLOSE"));
    EXPECT_EQ(Collect(MONEY, before), CoinsWorth(4));
    EXPECT_EQ(Posts().size(), 1u);
}

TEST_P(ShareBoxJourney, AKillDuringTheBurstKeepsTheCoinsThatCrystalsBought) {
    EnterStage();
    const BigInt before = GameMoney::Get(MONEY);
    OpenBox();
    Tap("#crystal");
    Tap(Text("UI_BUTTON_USE_CRYSTAL"));
    Wait(0.3s);
    ASSERT_EQ(CountOnField("coin_s"), 0);
    KillIntoBattle();
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 2);
    EXPECT_EQ(GameMoney::Get(MONEY) - before, CoinsWorth(4));
    Wait(3s);
    WaitForPickups(*this);
    EXPECT_EQ(GameMoney::Get(MONEY) - before, CoinsWorth(4));
}

TEST_P(ShareBoxJourney, APictureThatCannotBeWrittenIsLeftOut) {
    EnterStage();
    WriteFile(DataFolder() / "screenShotNormal.png" / "in_the_way", "");
    const BigInt before = GameMoney::Get(MONEY);
    OpenBox();
    Tap("#line");
    Tap(Text("PLATFORM_CLOSE"));
    EXPECT_EQ(Collect(MONEY, before), CoinsWorth(4));
    EXPECT_TRUE(Posts().at(0).picture.empty());
    EXPECT_TRUE(platform::UrlOpener::Instance().Opened().empty());

    ShareManager::ShareText("a b", "", ShareManager::SHARE_TYPE::LINE);
    EXPECT_THAT(platform::UrlOpener::Instance().Opened().at(0), testing::StartsWith("line://msg/text/a+b%0A"));
}

TEST_P(ShareBoxJourney, ItOpensForCrystalsOnlyIfTheyAreThere) {
    EnterStage();
    const BigInt before = GameMoney::Get(MONEY);
    OpenBox();
    Tap("#crystal");
    Tap(Text("UI_BUTTON_USE_CRYSTAL"));
    EXPECT_EQ(Collect(MONEY, before), CoinsWorth(4));

    OpenBox();
    Tap("#crystal");
    Wait(0.5s);
    EXPECT_FALSE(Sees(Text("UI_DIALOG_USE_CRYSTAL")));
    Back();
    EXPECT_EQ(Collect(MONEY, before), CoinsWorth(4));
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 2);
}

} // namespace
