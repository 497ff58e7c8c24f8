/*
 * Checks how new content gets from a server to the player: the size that is announced, the prompt,
 * the tips shown meanwhile, and the way back to the title or the battle. The journeys publish
 * zipped bundles to a test server and make it cut, spoil or refuse some of them. Publish returns
 * the size of the zip, which AcceptDownloadOf then expects in the prompt, so a wrong sum shows up
 * before anything is downloaded.
 */
#include "app/download/download_pages.h"
#include "app/download/download_plan.h"
#include "app/download/download_progress.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "app/scenes/scene_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "support/journey.h"
#include "support/playfield.h"
#include "support/shortcuts.h"
#include "support/tables.h"
#include "support/zip.h"

namespace {

TEST(DownloadPlan, SizesAreSummedWithAGuessForTheUnlistedAndShownInTheirUnit) {
    const std::vector<AssetBundleData> three{{"a"}, {"b"}, {"c"}};
    // With no sizes listed, three bundles give 600.0KB, a guess of 200KB each. 1048575 bytes are
    // one short of a megabyte and still read 1024.0KB; one byte more turns the unit to MB. The
    // entry that is not among the three adds nothing, and three times 1 << 30 would overflow a
    // 32-bit sum.
    const std::pair<AssetInfo, std::string> cases[] = {
        {{}, "600.0KB"},
        {{{"a", 1048575}, {"b", 0}, {"c", 0}}, "1024.0KB"},
        {{{"a", 1048575}, {"b", 1}, {"c", 0}, {"not due", 9999999}}, "1.0MB"},
        {{{"a", 1 << 30}, {"b", 1 << 30}, {"c", 1 << 30}}, "3072.0MB"},
    };
    for (const auto& [sizes, shown] : cases)
        EXPECT_EQ(DownloadSizeText(CalcAssetDownloadSizeInByte(sizes, three)), shown);
}

class DownloadJourney : public Journey {
protected:
    void PrepareVeteran() {
        SkipFirstStart(server);
        GlobalSaveDataManager::UpdateMaxStage(30);
        SaveWrapper::SetBool("CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY", true);
    }

    /// The download screen of a veteran, under way, with a tip on every turn.
    void OpenTheDownloadWithTips() {
        PrepareVeteran();
        UseConstant("ASSETDOWNLOAD_TIPS_RATE", 100);
        Launch();
        SceneManager::LoadScene("asset_download");
        WaitForScene("asset_download");
        World::Instance().Find<DownloadProgress>()->ShowDownloading();
    }

    /// Returns its size.
    std::int64_t Publish(const std::string& bundle, const std::map<std::string, std::string>& files) {
        const std::string bytes = Zip(files);
        WriteFile(published.Path() / (bundle + ".zip"), bytes);
        server.Operate({"publish", "--file", published.Path() / (bundle + ".zip")});
        return std::ssize(bytes);
    }

    void AcceptDownloadOf(std::int64_t size) {
        Expect(Text("UI_CONFIRM_DL_ASSET", DownloadSizeText(size)));
        Tap(Text("UI_BUTTON_OK"));
    }

    TempFolder published;
};
IN_BOTH_LANGUAGES(DownloadJourney);

TEST_P(DownloadJourney, NewTablesArriveOnceAndGoWithTheCache) {
    PrepareVeteran();
    std::string texts = Resources::Instance().Read("Master/StringMasterTableAsset.csv").value();
    // Puts the new row directly below the header, which ends at the first line break.
    texts.insert(texts.find('\n') + 1, "UI_TITLE_BUTTON_START,Onward,Onward\n");
    const std::int64_t size = Publish("master", {{"StringMasterTableAsset.csv", texts}});
    UseConstant("ASSETDOWNLOAD_TIPS_RATE", 100);
    Launch();
    Expect(Text("UI_CONFIRM_DL_ASSET", DownloadSizeText(size)));
    Shot("download_size");
    AcceptDownloadOf(size);
    Expect(Text("UI_ASSET_DOWNLOAD_FINISH"));
    Shot("download_tips");
    Tap("#screen");
    Expect("Onward");

    Restart();
    Expect("Onward");

    UseConstant("ASSETDOWNLOAD_TIPS_RATE", 0);
    Tap("#cache");
    Tap(Text("UI_BUTTON_OK"));
    WaitForScene("asset_download");
    // The cleared cache takes the downloaded table with it, so the start button has its former
    // text again and the download is offered anew.
    EXPECT_NE(Text("UI_TITLE_BUTTON_START"), "Onward");
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("UI_ASSET_DOWNLOAD_FINISH"));
    Shot("download_pictures");
}

TEST_P(DownloadJourney, TheArrowsGoThroughEveryTipOnceAndRoundAgain) {
    OpenTheDownloadWithTips();

    std::vector<std::string> tips;
    // Keys are numbered from 0001 without gaps, so the first number that is missing ends the list.
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("ASSET_DOWNLOAD_TIPS_{:04}", number);
        if (!StringMasterManager::Instance().Has(key)) break;
        tips.push_back(Text(key));
    }
    ASSERT_GT(tips.size(), 2u);
    const auto shown = [&] {
        std::vector<std::string> visible;
        std::ranges::copy_if(tips, std::back_inserter(visible), [&](const std::string& tip) { return Sees(tip); });
        EXPECT_EQ(visible.size(), 1u);
        return visible.empty() ? "" : visible.front();
    };

    const std::string first = shown();
    std::set<std::string> seen;
    // As many turns as there are tips must show as many different ones, so none can repeat or be
    // left out, and one full round has to end on the tip it began with.
    for (std::size_t turn = 0; turn < tips.size(); ++turn) {
        seen.insert(shown());
        Tap("#next");
    }
    EXPECT_EQ(seen.size(), tips.size());
    EXPECT_EQ(shown(), first);
    Tap("#previous");
    Tap("#next");
    EXPECT_EQ(shown(), first);
}

TEST_P(DownloadJourney, WithNoTipsTheScrollSaysSoInThePlayersLanguage) {
    OpenTheDownloadWithTips();
    // Blanks the first tip in both languages while the screen is up, so the scroll has to be
    // started again to notice.
    AddRows<StringMaster>("key,ja,en\nASSET_DOWNLOAD_TIPS_0001,,");
    World::Instance().Find<AssetDownloadTipsScroll>()->StartScroll();
    Expect(Text("UI_ASSET_DOWNLOAD_NO_TIPS"));
    Shot("download_no_tips");
}

TEST_P(DownloadJourney, AFailedDownloadAsksOnlyForWhatIsLeftAndThenReturnsToTheBattle) {
    PrepareVeteran();
    EnterBattle();
    Wait(0.5s);
    const std::int64_t later = Publish("a_later", {{"file", std::string(30'000, 'a')}});
    const std::int64_t sooner = Publish("b_sooner", {{"file", std::string(70'000, 'b')}});
    // The bundle a_later fails twice, first by a cut and then by an answer that is no bundle,
    // while b_sooner gets through at once. The first prompt therefore names the sum of both sizes
    // and the later ones name a_later alone. Each change to the server comes before the prompt is
    // accepted, as the download begins there.
    server.Cut("a_later-");
    Suspend();
    Resume();
    AcceptDownloadOf(later + sooner);
    Expect(Text("UI_BUTTON_NETWORK_RETRY"));
    Shot("download_retry");
    Tap(Text("UI_BUTTON_NETWORK_RETRY"));

    server.AnswerWith("a_later-", "no bundle at all");
    AcceptDownloadOf(later);
    Tap(Text("UI_BUTTON_NETWORK_RETRY"));

    server.Mend();
    AcceptDownloadOf(later);
    Tap("#screen");
    WaitForScene("stage");
}

// A gift pays as it opens, so it must not open in the moment before the battle gives way to the download screen.
TEST_P(DownloadJourney, AGiftThatFallsDueAsNewContentIsFoundIsShownAfterTheDownload) {
    PrepareVeteran();
    GlobalSaveDataManager::UpdateMaxStage(10);
    GlobalSaveDataManager::SetCurrentStage(10);
    const SpecialDialogMaster& gift = SpecialDialogMasterManager::Instance().GetFromId(1, "gift_servant");
    // Without its flag the gift counts as not yet given, so it is due again when the battle opens.
    SaveWrapper::DeleteKey(SpecialDialogManager::GetFlagKey(gift));
    const std::int64_t size = Publish("pictures", {{"file", std::string(20'000, 'p')}});
    EnterBattle();
    AcceptDownloadOf(size);
    Tap("#screen");
    WaitForScene("stage");
    Wait(1s);
    SweepUntilKill(*this);
    Expect(Text("SP_DIALOG_GIFT_SERVANT"));
}

// A fresh save goes to the title without a question. With stage 30 reached the same launch asks
// first, and since the server answers 404, the retry ends at the title too instead of asking for
// ever.
TEST_P(DownloadJourney, ARefusedBundleLeadsToTheTitleAndANewPlayerIsNotAsked) {
    Launch();
    WaitForScene("title");

    GlobalSaveDataManager::UpdateMaxStage(30);
    server.Fail("stamp-", 404);
    Restart();
    Tap(Text("UI_BUTTON_OK"));
    Tap(Text("UI_BUTTON_NETWORK_RETRY"));
    WaitForScene("title");
}

} // namespace
