/*
 * Plays through the message boards, a servant's reviews, the stamps and the question box by
 * tapping, with a test server behind them. EnterAtStage sets the best stage, which decides whether
 * the player may post, and opens the battle, from which the boards are reached. The tests then
 * compare what is on screen with what the server received, or give the server's answer themselves.
 * The server's entries and the pause after a post last through a test, so its steps depend on
 * their order.
 */
#include "collection/servant/servant_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/text_input.h"
#include "foundation/resources/resource_kind.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/board/stamp_manager.h"
#include "online/profile/user_title_data.h"
#include "online/ranking/ranking_manager.h"
#include "support/journey.h"

namespace {

class BoardJourney : public Journey {
protected:
    // The stage is set first, so the battle's buttons are built for a player who has already come
    // that far.
    void EnterAtStage(int stage) {
        GlobalSaveDataManager::UpdateMaxStage(stage);
        EnterBattle();
    }

    // Opens the board directly, without the way through the servant's own dialog.
    void OpenReviews(int servantId) {
        BbsMenuDialog::CreateInstance()
            .Init("SERVANT", servantId, 500, Text("UI_BBS_REVIEW_TITLE"), Text("UI_BBS_REVIEW_DESC"))
            .Show();
    }

    /// Replaces what the open text field holds, and accepts it.
    void Enter(std::string text) {
        Tap("#input");
        // Emptied first because the field may still hold a refused draft; the newest text field is
        // taken to be the one just opened.
        World::Instance().FindAll<TextInput>().back()->SetText("");
        Type(std::move(text));
        Tap("#ok");
    }

    void ExpectAndDismiss(const std::string& message) {
        Expect(message);
        Tap("#1");
    }
};
IN_BOTH_LANGUAGES(BoardJourney);

// Follows one post from a refused draft to the board, and then the pause that it starts.
TEST_P(BoardJourney, ACleanPostTopsTheBoardAndStartsThePause) {
    const std::string banned = IsJapanese() ? "消えろ" : "idiot";
    // Set before the profile is sent, since the server's entry is later expected to carry title 9.
    UserTitleData::Instance().SetTitle(9);
    EnterAtStage(500);
    RankingManager::SendUserProfile();
    Tap("#LABO");
    Tap("#bbs");
    Expect("#next_page");
    Shot("board");

    Tap("#post");
    // The banned word stands between two letters, so it must be found inside a longer word too.
    // The draft survives the refusal, and no bbs_post reaches the server.
    Enter("x" + banned + "x");
    Shot("board_confirm");
    Tap("#2");
    Shot("board_banned_word");
    ExpectAndDismiss(Text("UI_DIALOG_POST_NG_WORD", banned));
    Expect("x" + banned + "x");
    Shot("board_write");
    EXPECT_TRUE(server.Requests("bbs_post").empty());

    // The capitals pass the word check, and the tags must come back as plain characters instead of
    // making the text bold.
    Enter("<b>IDIOT</b> [p1]");
    Tap("#2");
    Tap("#close_ad");
    Expect("IDIOT");
    EXPECT_THAT(Dump(), testing::HasSubstr("<b>IDIOT</b> [p1]"));
    // One request from opening the board and one from the reload after posting.
    EXPECT_EQ(server.Requests("bbs_get").size(), 2u);
    Shot("board_posted");
    EXPECT_EQ(server.GetJson("bbs_get?bbstype=LABO_BBS&typeid=0&page=1&lang=en").Items().at(0)["title"].AsInt(), 9);

    // The next page is added below the first, so the new post is still there, and the button goes
    // away after the last page.
    Tap("#next_page");
    Expect(IsJapanese() ? "出口を探して" : "looking for the exit");
    EXPECT_FALSE(Sees("#next_page"));
    Expect("IDIOT");
    Back();
    ExpectGone("#post");
    EXPECT_TRUE(CanTap("#bbs"));

    // The pause holds across boards: a post in the laboratory also blocks a stamp on a servant's
    // reviews. It still holds after 150 seconds and is over after 30 more, at 180.
    OpenReviews(5);
    Expect(Text("UI_BBS_EMPTY"));
    MoveClock(150s);
    Tap("#stamps");
    ExpectAndDismiss(Text("UI_BBS_POST_NOT_ALLOW_INTERVAL_DESC"));
    MoveClock(30s);
    Tap("#stamps");
    Tap("#stamp_2");
    // Stamp 9 was never received, so it is not offered.
    EXPECT_FALSE(Sees("#stamp_9"));
    Shot("board_stamps");
    Tap("#send_stamp");
    Expect("#posted_stamp_2");
    EXPECT_FALSE(Sees("#send_stamp"));
}

// Stage 499 is one short of the 500 needed: the board can be read, and the post button answers
// with the reason.
TEST_P(BoardJourney, ABeginnerOnlyReadsAndABannedPlayerIsTurnedAway) {
    EnterAtStage(499);
    ServantManager::ShowDetailDialogLookOnlyMode(1, false);
    Tap("#bbs");
    Expect(IsJapanese() ? "光属性の★5" : "A 5-star of light");
    Tap("#post");
    ExpectAndDismiss(Text("UI_BBS_POST_NOT_ALLOW_STAGE_DESC", 500));

    GlobalSaveDataManager::UpdateMaxStage(500);
    // The ban is set on the server while the game runs, so it is the sending that fails and the
    // stamp does not appear.
    server.Operate({"ban", std::to_string(GlobalSaveDataManager::GetUserId()), "bbs"});
    Tap("#stamps");
    Tap("#stamp_1");
    Tap("#send_stamp");
    Tap("#close_stamps");
    EXPECT_FALSE(Sees("#posted_stamp_1"));
    Tap("#post");
    Expect("#input"); // a refused post starts no pause
}

// The first grant gives the stamp and leaves the crystals alone; a second one of the same stamp is
// paid out in crystals instead.
TEST_P(BoardJourney, AStampIsReceivedOnceAndGoesWithTheSave) {
    EnterAtStage(500);
    const BigInt crystals = GameMoney::Get(GameMoney::TYPE::IAP_ITEM);
    ResourceKind::Of("STAMP", 9).grant(1);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), crystals);
    ResourceKind::Of("STAMP", 9).grant(1);
    EXPECT_GT(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), crystals);

    // After a restart the stamp is still offered, so it was saved; deleting the save must take it
    // away as well.
    RestartIntoBattle();
    OpenReviews(1);
    Tap("#stamps");
    Tap("#stamp_9");
    SaveWrapper::DeleteAll();
    EXPECT_FALSE(StampManager::HasStamp(9));
}

TEST_P(BoardJourney, HostilePostsAreShownHarmlessly) {
    EnterAtStage(1);
    const std::string flood(50'000, 'W');
    // The entries hold a huge size tag, a control character, a negative user, the largest 32-bit
    // title, an unknown stamp, and a name and a body of 50,000 letters. The board must still list
    // them and show the tag as text.
    server.AnswerWith("bbs_get", R"([{"body": "<size=900>big\n\n\n\n\n\n\u0007", "user_id": -7, "title": 2147483647},
                                     {"stamp_id": 99999, "user_name": ")" +
                                     flood + R"(", "title": 9},
                                     {"body": ")" +
                                     flood + R"("}])");
    OpenReviews(1);
    Expect("#posted_stamp_99999");
    EXPECT_THAT(Dump(), testing::HasSubstr("<size=900>big"));
    Shot("board_hostile");
    Back();

    // An object where a list is expected counts as a board without entries.
    server.AnswerWith("bbs_get", R"({"body": 5})");
    OpenReviews(1);
    Expect(Text("UI_BBS_EMPTY"));
}

TEST_P(BoardJourney, TheQuestionBoxIsBrowsedAndAskedInJapaneseOnly) {
    EnterAtStage(500);
    Wait(0.5s);
    // Checked in both languages before the English run ends, so the button's absence is tested
    // too.
    ASSERT_EQ(Sees("#QUESTION"), IsJapanese());
    if (!IsJapanese()) return;
    Shot("question_button");
    Tap("#QUESTION");
    Expect("質問箱へようこそ");
    Shot("question");
    Tap("#next_page");
    Expect("油揚げ");
    Tap("#to_top");

    // Choosing a writer filters the list, and the search then replaces the filtered entries with
    // its own finds.
    Tap("#writer");
    Tap("ネム");
    ExpectGone("質問箱へようこそ");
    Expect("メタルな敵");
    Tap("#search");
    Enter("点滅");
    Expect("箱は待ってくれない");
    EXPECT_FALSE(Sees("メタルな敵"));
    Shot("question_search");

    Back();
    Tap("#QUESTION"); // keeps the filter, and ends the search
    Expect("メタルな敵");
    EXPECT_FALSE(Sees("質問箱へようこそ"));

    Tap("#ask");
    Enter("好きな寝床は？");
    // Here #1 goes back to the draft with its text kept, and #2 sends it. A second question
    // straight afterwards meets the pause.
    Tap("#1");
    Expect("好きな寝床は？");
    Tap("#ok");
    Tap("#2");
    ExpectAndDismiss(Text("UI_QUESTION_POST_DONE_BODY"));
    Tap("#ask");
    ExpectAndDismiss(Text("UI_BBS_POST_NOT_ALLOW_INTERVAL_DESC"));
    // The answer is given on the server's side, so it shows only after a reload.
    server.Operate({"question-answer", "1", "3", "3", "ルミの帽子の中。"});
    Tap("#reload");
    Expect("ルミの帽子の中。");

    Tap("#support");
    Expect("11160 エール");
    Shot("question_support");
    Back();
    Tap("#bbs");
    Expect("ネムの回答");
    Back();

    // Entry 1 has a body cut short and entry 2 an unknown type; each is left out alone, without
    // losing the rest. Entry 3 stays, although its icon is no plain name.
    server.AnswerWith("question_get", R"([{"id": 1, "question_type": "question", "body_json": "{"},
        {"id": 2, "question_type": "advert", "body_json": "{}"},
        {"id": 3, "question_type": "question", "body_json": "{\"reply_text\": \"ok\", \"reply_icon\": \"../../x\"}"}])");
    Tap("#reload");
    Expect("#entry_3");
    EXPECT_FALSE(Sees("#entry_1") || Sees("#entry_2"));
}

} // namespace
