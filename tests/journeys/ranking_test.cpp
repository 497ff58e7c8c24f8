/*
 * Plays the ranking screens through taps, with the test server's request log and the local save as
 * witnesses. A score goes out through RankingManager, the board is then opened for the same
 * ranking, and what it shows is compared with what was sent or with an answer the test has put
 * into the server's mouth. Scores, titles, names and decks must be in place before the board is
 * opened, since it shows the list fetched at that time. Counting the list requests tells a
 * reloaded board from one that merely stayed on screen.
 */
#include "battle/enemy/enemy_manager.h"
#include "collection/detail/detail_dialog.h"
#include "collection/servant/servant_manager.h"
#include "engine/core/utf8.h"
#include "engine/scene/world.h"
#include "engine/ui/gauge.h"
#include "engine/ui/text_input.h"
#include "foundation/master/string_master.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/profile/user_title_data.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "story/maker/story_maker_client.h"
#include "story/maker/user_story_data.h"
#include "support/journey.h"

namespace {

class RankingJourney : public Journey {
protected:
    // Type and id are the pair SendScore posts to, so a score sent beforehand belongs to this
    // board. Waiting for the subtitle makes sure that the dialog is up before the caller goes on.
    void OpenBoard() {
        Leaderboard{.rankingType = "HARD_QUEST",
                    .typeId = 1,
                    .title = IsJapanese() ? "ランキング" : "Ranking",
                    .subText = "6/1 - 6/30",
                    .scorePrefixKey = "UI_COUNT_ENEMY"}
            .Open();
        Expect("6/1 - 6/30");
    }

    // Returns once the server has taken the score. A callback with false leaves the flag down and
    // the wait goes on, so a refused score fails here and not later on the board. The callback
    // writes to a local variable, which is another reason not to return before it has run.
    void SendScore(int score) {
        bool isSent = false;
        RankingManager::SendRankingScore("HARD_QUEST", 1, score, 0, [&](bool sent) { isSent = sent; });
        WaitUntil([&] { return isSent; });
    }

    // The tap puts the field into editing, and the input that is being edited is then blanked.
    // Without that step the typed text would join what the field already held.
    void Retype(const std::string& field, std::string text) {
        Tap("#" + field);
        for (TextInput* input : World::Instance().FindAll<TextInput>()) {
            if (input->IsEditing()) input->SetText("");
        }
        Type(std::move(text));
    }

    static std::string TitleName(int id) { return StringMasterManager::GetUserTitle(id); }
};
IN_BOTH_LANGUAGES(RankingJourney);

// Follows one edit from the profile dialog to the server, back to the board and through a restart.
TEST_P(RankingJourney, AnEditedProfileShowsOnTheReloadedBoard) {
    for (const int title : {1, 10, 14, 17, 9}) UserTitleData::Instance().AddTitle(title);
    EnterBattle();
    SendScore(9);
    OpenBoard();
    Shot("ranking_top");

    Tap("#own_row");
    // The line break in the middle must vanish: the board and the save are both expected to hold
    // "Wick". The markup in the comment, by contrast, has to show as plain characters.
    Retype("name", "Wi\r\nck");
    Retype("comment", "<b>deeper</b>");
    Tap("#edit_title");
    Shot("ranking_titles");
    Tap("#title_17");
    Shot("ranking_profile");
    Tap(Text("UI_PROFILE_BUTTON_UPDATE"));
    // Opening the board made the first list request, so the second one proves that the update
    // reloaded it. Looking for the row alone could pass on the old list.
    WaitUntil([&] { return server.Requests("getRankList").size() == 2 && Sees("#own_row"); });
    EXPECT_TRUE(Sees("Wick") && Sees("<b>deeper</b>") && Sees(TitleName(17)));

    Tap("#tab0");
    Tap("#tab1");
    // The two tab taps together add one request, the third, and it must ask for the player's own
    // surroundings.
    WaitUntil([&] { return server.Requests("getRankList").size() == 3 && Sees("#own_row"); });
    EXPECT_EQ(server.Requests("getRankList").back().fields.Text("rankpos"), "self");
    Shot("ranking_self");
    EXPECT_FALSE(Sees(TitleName(9))) << "the leader is far above";

    // After the restart the title and the name have to come from the save, as no dialog has been
    // opened again.
    RestartIntoBattle();
    EXPECT_EQ(UserTitleData::Instance().CurrentTitle, 17);
    EXPECT_EQ(RankingManager::GetPlayerName(), "Wick");
}

// The order of the passes matters. Closing comes first and must leave the title at 0; updating
// comes second and must leave it at 2, although the server refuses the profile. The other way
// round, the 0 could no longer be expected.
TEST_P(RankingJourney, AnEditIsDroppedByCloseButKeptWhenOnlyTheSendingFails) {
    UserTitleData::Instance().AddTitle(2);
    EnterBattle();
    OpenBoard();
    server.Fail("user_sendProfile");
    for (const bool updates : {false, true}) {
        Tap("#own_row");
        Tap("#edit_title");
        Tap("#title_2");
        Tap(updates ? Text("UI_PROFILE_BUTTON_UPDATE") : "#close");
        Wait(0.3s);
        EXPECT_EQ(UserTitleData::Instance().CurrentTitle, updates ? 2 : 0);
    }
    EXPECT_TRUE(CanTap("#own_row"));
    // The one request is from opening the board: neither closing nor a failed sending reloads it.
    EXPECT_EQ(server.Requests("getRankList").size(), 1u);
}

TEST_P(RankingJourney, AnotherPlayerIsSeenWithTheirDeck) {
    ServantManager::AddServant(3);
    ServantManager::SetServantLv(3, 12);
    RankingManager::SetPlayerName("First");
    EnterBattle();
    // The servant has to stand in a frame before the score is sent, because the profile opened
    // from the board is expected to show it.
    ServantManager::Instance().SetServantToFrame(3, 1);
    Tap(Text("UI_BUTTON_OK"));
    SendScore(5000);

    // From here on the same device speaks as another account, so the first player's row becomes
    // somebody else's. Name, comment and title are set after the switch and so belong to the
    // second account.
    GlobalSaveDataManager::SetUserId(GlobalSaveDataManager::GetUserId() + 1);
    RankingManager::SetPlayerName("Second");
    // The character takes three bytes in UTF-8, so these 36 characters make 108 bytes. A limit
    // counted in bytes would cut the comment short.
    RankingManager::SetPlayerComment(utf8::Encode(std::u32string(36, U'灯')));
    UserTitleData::Instance().SetTitle(3);
    SendScore(1);
    OpenBoard();
    Shot("ranking_long_comment");
    Tap("#row_0");
    Tap("#servant_3");
    Expect(StringMasterManager::GetServantName(3));
    Shot("ranking_servant");
    // The servant's details lie over the profile and are put away first, so that the next tap
    // closes the profile.
    World::Instance().Find<DetailDialog>()->Hide();
    Tap("#close");
    Tap("#row_1");
    Expect(Text("UI_RANKING_DETAIL_ARTIFACTS"));
    Shot("ranking_detail");
}

// Checks three routes, the board, the news and the story list. On the first two the text of the
// right language must be there and that of the other must be absent, so showing both would fail
// too.
TEST_P(RankingJourney, APlayerWhomTheServerHasNeverMetIsAnsweredInTheirLanguage) {
    EnterBattle();
    server.Mend(); // the news is kept shut by default
    // As a save from another server has it, and its mirror with it.
    SaveWrapper::DeleteKey(GlobalSaveDataManager::USER_ID_BACKUP_SAVE_KEY);
    GlobalSaveDataManager::SetUserId(900'000'003);
    OpenBoard();
    Expect(IsJapanese() ? "鉄瓶" : "Iron Kettle");
    EXPECT_FALSE(Sees(IsJapanese() ? "Iron Kettle" : "鉄瓶"));
    Shot("ranking_stranger");
    Tap("#close");

    Tap("#CONFIG");
    Tap("#NEWS");
    Tap(Text("UI_SERVER_NEWS_TITLE"));
    Expect(IsJapanese() ? "データのバックアップについて" : "Keep your save safe");
    EXPECT_FALSE(Sees(IsJapanese() ? "Keep your save safe" : "データのバックアップについて"));
    Shot("news_stranger");

    std::vector<ServerUserStoryData> stories;
    StoryMakerClient::GetWatchDataList(StoryMakerClient::WATCH_TYPE::POPULAR, 1,
                                       [&](const std::vector<ServerUserStoryData>& page) { stories = page; });
    WaitUntil([&] { return !stories.empty(); });
    for (const ServerUserStoryData& story : stories) {
        EXPECT_TRUE(story.code.ends_with(IsJapanese() ? "JP" : "EN")) << story.code;
        // Compares two truths, so it fails both when this author's story lacks the name and when
        // another author's story bears it.
        EXPECT_EQ(story.user_id == 20003, story.user_name == (IsJapanese() ? "鉄瓶" : "Iron Kettle")) << story.code;
    }
}

TEST_P(RankingJourney, HostileAndUnusableAnswersAreHarmless) {
    EnterBattle();
    Json equips = Json::Array();
    // The ids run from 3 down to -4 and start over. Even steps are servants and get 3, 1, -1 and
    // -3; odd steps are artifacts and get 2, 0, -2 and -4. Servant 3 and artifact 2 are the
    // portraits tapped below.
    for (int i = 0; i < 500; ++i) {
        equips.Add(
            Json::Object({{"type", i % 2 == 0 ? "servant" : "artifact"}, {"id", 3 - i % 8}, {"lv", 2'000'000'000}}));
    }
    // The equipment is JSON inside a JSON string, hence the inner Dump. The name carries a size
    // tag, a line break and 5000 wide letters, and the comment consists of nothing but line
    // breaks.
    const Json user = Json::Object({{"name", "<size=900>[p1]\n" + std::string(5000, 'W')},
                                    {"comment", std::string(5000, '\n')},
                                    {"title", -4},
                                    {"play_sec", -1},
                                    {"equip_json", Json::Object({{"list", equips}}).Dump()}});
    const Json result = Json::Object(
        {{"score", std::numeric_limits<std::int64_t>::max()}, {"rank", 2'000'000'000}, {"modified", "soon"}});
    // The second row has no result at all, and its equipment string is not valid JSON. It must not
    // keep the first row from being shown and opened.
    const Json rows = Json::Array({Json::Object({{"user_data", user}, {"rank_data", result}}),
                                   Json::Object({{"user_data", Json::Object({{"equip_json", "{"}})}})});
    server.AnswerWith("getRankList", Json::Object({{"rank_list", rows}}).Dump());
    OpenBoard();
    Shot("ranking_hostile");
    // The answer has no self_data, so there is nothing from which to build the player's own row.
    EXPECT_FALSE(Sees("#own_row"));
    Tap("#row_0");
    for (const char* portrait : {"#servant_3", "#artifact_2"}) {
        Tap(portrait);
        Wait(0.3s);
        World::Instance().Find<DetailDialog>()->Hide();
    }
    // The first close leaves the profile, the second the board.
    Tap("#close");
    Tap("#close");

    // The first body has a number where the list belongs. The second has an empty row and an
    // account marked by its type. Both must end in a notice without rows.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"rank_list": 7})", "UI_RANKING_EMPTY"},
        {R"({"rank_list": [{}], "self_data": {"user_data": {"account_type": 1}}})", "UI_RANKING_FLAGGED_ACCOUNT"}};
    for (const auto& [body, notice] : answers) {
        server.AnswerWith("getRankList", body);
        OpenBoard();
        Expect(Text(notice));
        EXPECT_FALSE(Sees("#own_row") || Sees("#row_0"));
        Tap("#close");
    }
}

TEST_P(RankingJourney, ATitleIsWonOnceAndThenPaysItsDuplicateReward) {
    constexpr int firstPrize = 50211;
    EnterBattle();
    RankingRewardMenuDialog::CreateInstance().Show(1, Text("DIALOG_REWARD_TITLE"), "6/1 - 6/30");
    Expect(Text("UI_RANKING_RANGE_MULTI", 4, 10));
    Shot("ranking_rewards");
    Tap("#close");

    // Measures the balance around a single grant, so the two calls can be compared whatever the
    // wallet held before.
    const auto crystalsWon = [](bool showsDialog) {
        const BigInt before = GameMoney::Get(GameMoney::TYPE::IAP_ITEM);
        ResourceTableMasterManager::Instance().ExecGetResource(firstPrize, showsDialog);
        return GameMoney::Get(GameMoney::TYPE::IAP_ITEM) - before;
    };
    const BigInt first = crystalsWon(true);
    Expect(TitleName(12));
    Shot("ranking_title_won", 1.5s);
    // The second grant finds title 12 already owned and must pay more crystals than the first. The
    // title list still holds a single 12 afterwards.
    EXPECT_GT(crystalsWon(false), first);
    EXPECT_THAT(UserTitleData::Instance().data, testing::ElementsAre(12));

    SaveWrapper::DeleteAll();
    // The wiped save must take the title with it: a list kept in memory would still answer yes.
    EXPECT_FALSE(UserTitleData::Instance().HasTitle(12));
}

TEST_P(RankingJourney, DamageBarsAreSharesOfTheLargest) {
    EnterBattle();
    int closings = 0;
    DamageRankingMenuDialog& dialog = DamageRankingMenuDialog::CreateInstance();
    // Taken before Show, so that the gauges already in the world can be skipped below. This relies
    // on FindAll listing the new bars after the old ones.
    const std::size_t otherGauges = World::Instance().FindAll<Gauge>().size();
    dialog.Show({{2, 1, 8'000'000}, {1, 0, 4'000'000}, {0, 0, 2'000'000}, {3, 0, 0}}, [&] { ++closings; });
    Shot("ranking_damage", 1s);
    std::vector<float> shares;
    for (const Gauge* bar : World::Instance().FindAll<Gauge>()) shares.push_back(bar->Value());
    // The divisor is the largest damage, 8,000,000: 4,000,000 gives 0.5, 2,000,000 gives 0.25, and
    // zero damage an empty bar.
    EXPECT_THAT(std::vector(shares.begin() + otherGauges, shares.end()), testing::ElementsAre(1, 0.5f, 0.25f, 0));
    Back();
    WaitUntil([&] { return closings == 1; });
}

} // namespace
