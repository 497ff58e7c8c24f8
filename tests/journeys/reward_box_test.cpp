/*
 * Opens the boxes that drop onto the battlefield and measures what they pay. A test enters a stage
 * with its constants already set, makes a box appear, opens it and goes through the offer, be it a
 * video, an interstitial, a wheel, sharing or crystals. Collect then waits for the box and its
 * pickups to be gone and gives the change in one currency. The stage clock is checked along the
 * way, because an offer that leaves it paused would stop the battle.
 */
#include "battle/boxes/ad_box_obj.h"
#include "battle/clock/stage_timer.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "economy/roulette/video_reward_master.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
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

class RewardBoxJourney : public BattleJourney {
protected:
    /// An ordinary stage, past those on which boxes are switched off.
    void EnterStage() {
        // Stage, constants and video length are set before EnterBattle, so the battle starts with
        // them.
        StartAt(17);
        // Coins from balls would mix with the sums that Collect measures, so the next ones are put
        // off by 1000 seconds.
        UseConstant("BALL_POP_INTERVAL_SEC", 1000);
        platform::AdNetwork::Instance().videoLength = 1s;
        EnterBattle();
        Wait(0.5s);
    }

    void WatchVideo() {
        Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
        Tap(Text("PLATFORM_AD_COLLECT"));
    }

    /// Waits for the open box's reward, and gives what it came to in that currency.
    BigInt Collect(GameMoney::TYPE currency) {
        // The balance is read before waiting, so this must be called while the reward is still to
        // come. What landed earlier is not counted.
        const BigInt before = GameMoney::Get(currency);
        // The box goes before its coins are picked up, so two waits are needed; after the first
        // one alone the sum could be too small.
        WaitUntil([] { return Boxes() == 0; });
        WaitForPickups(*this);
        EXPECT_FALSE(StageTimer::Instance().IsPause());
        return GameMoney::Get(currency) - before;
    }

    void CloseWheel() {
        // The close button cannot be tapped until the wheel has come to rest, which may take
        // longer than an ordinary wait.
        WaitUntil([this] { return CanTap("#close"); }, 30s);
        Tap("#close");
    }

    static int Boxes() { return PopManager::Instance().GetAdBoxObjNum(); }
    static bool MusicPlays() {
        return Audio::Instance().Music(0).IsPlaying() || Audio::Instance().Music(1).IsPlaying();
    }
    // A coin's value depends on the current stage, so the sum is worked out when asked for and not
    // written down as a number.
    static BigInt CoinsWorth(int coins) { return Stage().GetCurrentStageMoneyPerCoin() * coins; }
};
IN_BOTH_LANGUAGES(RewardBoxJourney);

TEST_P(RewardBoxJourney, AnIgnoredBoxBlinksAndLeavesAndAFreeOneFollows) {
    UseConstant("VIDEO_BOX_POP_INTERVAL_SEC", 4);
    // With a single row in the table the draw is certain: a wheel without a video, paying 6 coins.
    UseTable<VideoRewardMaster>("id,video_type,reward_arg,weight\n1,roulette_no_ad,6,100");
    EnterStage();
    WaitUntil([] { return Boxes() == 1; });
    const Handle box = World::Instance().Find<AdBoxObj>();
    // The blinking shows in the alpha of the box's second child; the box itself does not tell.
    const auto isSeeThrough = [&] { return box->Children()[1]->color.a < 1; };
    const Seconds dropped = Time::Game();
    WaitUntil(isSeeThrough, 20s);
    // In game time the box starts to blink after 10 seconds and leaves after 15. While it blinks
    // it still counts as a box.
    EXPECT_NEAR((Time::Game() - dropped).count(), 10, 0.2);
    EXPECT_EQ(Boxes(), 1);
    WaitUntil([] { return Boxes() == 0; });
    EXPECT_NEAR((Time::Game() - dropped).count(), 15, 0.2);

    PressBox(*this, "ad_box_no_ad");
    CloseWheel();
    // Six coins on the field are the 6 of the table's row.
    WaitUntil([] { return CountOnField("coin_s") == 6; });
}

TEST_P(RewardBoxJourney, AVideoBoxSurvivesAFailedVideoAndThenPaysThroughTheWheel) {
    EnterStage();
    PopManager::Instance().ForcePopVideoBox("normal");
    Shot("box_waiting", 2.4s);
    // A sweep over the field must not open the waiting box, which would pause the stage clock.
    SweepBalls(*this);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    Wait(1s);
    // Whatever the sweep knocked loose is gathered now, so that it does not end up in the sum
    // collected at the end.
    WaitForPickups(*this);

    PressBox(*this, "ad_box_video_normal");
    Shot("box_offer");
    Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
    // Leaving the video early counts as a failure. The box has to stay, as the same one is pressed
    // again below.
    Tap("#close_ad");
    Expect(Text("DIALOG_VIDEO_FAILURE"));
    Tap(Text("UI_BUTTON_OK"));
    Wait(0.3s);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(MusicPlays());

    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::RewardedVideo};
    PressBox(*this, "ad_box_video_normal");
    Tap(Text("UI_VIDEOAD_SEE_BUTTON"));
    // With no video in stock the game goes on trying. After 19.5 seconds there is still no
    // message, and it comes shortly after that.
    Wait(19.5s);
    EXPECT_FALSE(Sees(Text("DIALOG_VIDEO_NOT_READY")));
    Expect(Text("DIALOG_VIDEO_NOT_READY"));
    Tap(Text("UI_BUTTON_OK"));
    Wait(0.3s);
    EXPECT_FALSE(StageTimer::Instance().IsPause());
    EXPECT_TRUE(MusicPlays());
    platform::AdNetwork::Instance().outOfStock.clear();

    PressBox(*this, "ad_box_video_normal");
    WatchVideo();
    Wait(0.1s);
    EXPECT_TRUE(MusicPlays());
    Shot("roulette_spinning", 2s);
    WaitUntil([this] { return CanTap("#close"); }, 30s);
    Shot("roulette_result");
    Tap("#close");
    Shot("box_burst", 1.15s);
    // Asks for the wheel's first result again after the fact. This works only if the same
    // arguments give the same row, so despite its name the draw has to be repeatable.
    const VideoRewardMaster& firstPrize = VideoRewardMasterManager::Instance().GetRandomResult("roulette", 1);
    EXPECT_EQ(Collect(MONEY), CoinsWorth(firstPrize.reward_arg));
}

TEST_P(RewardBoxJourney, ASpecialBoxPaysCrystalsUnlessDeclined) {
    UseTable<VideoRewardMaster>("id,video_type,reward_type,reward_arg,weight\n1,stage,crystal,5,1");
    EnterStage();
    PopManager::Instance().ForcePopVideoBox("special");
    PressBox(*this, "ad_box_video_special");
    Shot("box_special_offer");
    Back();
    Wait(0.3s);
    // Declining uses the box up as well: it disappears and pays nothing.
    EXPECT_EQ(Collect(IAP_ITEM), 0);

    PopManager::Instance().ForcePopVideoBox("special");
    PressBox(*this, "ad_box_video_special");
    WatchVideo();
    EXPECT_EQ(Collect(IAP_ITEM), 5);
}

TEST_P(RewardBoxJourney, AnInterstitialThatDoesNotLoadCanBeRetried) {
    // Emptied before the battle starts, so that no interstitial can have been loaded ahead by the
    // time the box is pressed.
    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::Interstitial};
    EnterStage();
    PopManager::Instance().PopInterstitialBox();
    PressBox(*this, "ad_box_interstitial");
    Wait(9s);
    Expect(Text("UI_DIALOG_INST_LOAD_FAILURE"));
    // The stock must be back before OK is tapped, because that tap tries again and the ad is
    // expected right after it.
    platform::AdNetwork::Instance().outOfStock.clear();
    Tap(Text("UI_BUTTON_OK"));
    Tap("#close_ad");
    EXPECT_GE(Collect(RELIC), 1);
    // Collect measured the relics, so the coins are checked against the whole wallet, with one
    // coin as the least.
    EXPECT_GE(GameMoney::Get(MONEY), CoinsWorth(1));
}

class ShareBoxJourney : public RewardBoxJourney {
protected:
    // Skipping costs 3 crystals and the wallet holds 5: enough for one box, not for two. The box
    // pays 4 coins however it is opened.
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
    OpenBox();
    Shot("share_box");
    // Taken while the dialog is on screen. The posted picture must differ from it, or the dialog
    // was in the shot.
    const std::string withDialog = Renderer::Instance().CapturePng();
    Tap("#share");
    WaitUntil([] { return !Posts().empty(); });
    EXPECT_THAT(Posts()[0].text, testing::EndsWith(Define::SHARE_URL() + "\n" + Text("SHARE_COMMON_HASHTAG")));
    // A file that cannot be read becomes an empty string and fails the match on the PNG signature.
    EXPECT_THAT(ReadFile(Posts()[0].picture).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_NE(ReadFile(Posts()[0].picture), withDialog);
    // Sent straight to the dialog, since the share sheet lies on top and would catch a tap. This
    // second click must bring neither another post nor another reward.
    World::Instance().Find<ShareMenuDialog>()->OnButtonClick("share");
    Shot("share_sheet", 0.1s);
    Tap(Text("PLATFORM_CLOSE"));
    EXPECT_EQ(Collect(MONEY), CoinsWorth(4));
    EXPECT_EQ(Posts().size(), 1u);
}

TEST_P(ShareBoxJourney, APictureThatCannotBeWrittenIsLeftOut) {
    EnterStage();
    // Writing a file below that path turns the picture's own name into a folder, so the picture
    // cannot be saved there.
    WriteFile(DataFolder() / "screenShotNormal.png" / "in_the_way", "");
    OpenBox();
    Tap("#line");
    Tap(Text("PLATFORM_CLOSE"));
    EXPECT_EQ(Collect(MONEY), CoinsWorth(4));
    EXPECT_TRUE(Posts().at(0).picture.empty());
    // From the box, even the LINE button goes through the share sheet, so no address is opened.
    // The direct call below does open one, with the space as "+" and the line break as "%0A".
    EXPECT_TRUE(platform::UrlOpener::Instance().Opened().empty());

    ShareManager::ShareText("a b", "", ShareManager::SHARE_TYPE::LINE);
    EXPECT_THAT(platform::UrlOpener::Instance().Opened().at(0), testing::StartsWith("line://msg/text/a+b%0A"));
}

TEST_P(ShareBoxJourney, ItOpensForCrystalsOnlyIfTheyAreThere) {
    EnterStage();
    OpenBox();
    Tap("#crystal");
    Tap(Text("UI_BUTTON_USE_CRYSTAL"));
    EXPECT_EQ(Collect(MONEY), CoinsWorth(4));

    OpenBox();
    Tap("#crystal");
    Wait(0.5s);
    // After the first box 5 - 3 = 2 crystals are left, fewer than the 3 needed, so the question is
    // not even asked. Backing out then pays nothing and leaves the 2 untouched.
    EXPECT_FALSE(Sees(Text("UI_DIALOG_USE_CRYSTAL")));
    Back();
    EXPECT_EQ(Collect(MONEY), CoinsWorth(0));
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 2);
}

} // namespace
