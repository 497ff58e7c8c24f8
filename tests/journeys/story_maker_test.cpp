/*
 * Plays the user-written story feature from the player's side: taps and typed text drive the
 * scene, while a test server and the local save are read back to check the results. The helpers
 * chain together: the maker must be open before a code is entered, and a story must be playing
 * before it is read to its end. Server failures and canned answers are switched on just before the
 * step they should affect and mended before the next one. Two tests skip the screen, one
 * questioning the server directly and one the save, and a plain test at the end covers the
 * excerpt.
 */
#include "engine/core/record_json.h"
#include "engine/scene/world.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/board/ng_word_master.h"
#include "platform/ads/ad_network.h"
#include "platform/share_sheet.h"
#include "story/maker/story_maker_save.h"
#include "story/player/story_manager.h"
#include "support/journey.h"
#include "support/shortcuts.h"

namespace {

// Makes one page for each string, in order, and leaves the other page fields at their defaults, so
// a test sets just the ones it is about.
UserStoryData StoryOf(const std::vector<std::string>& bodies) {
    UserStoryData story;
    for (const std::string& body : bodies) story.list.push_back({.body = body});
    return story;
}

class StoryMakerJourney : public Journey {
protected:
    static std::string UserId() { return std::to_string(GlobalSaveDataManager::GetUserId()); }

    // Everything here has to be in place before the launch. The user row carries the language
    // under test, and replacing any row already there keeps the insert from failing on a duplicate
    // id. With no interstitial in stock, no such ad can come between the taps.
    void OpenMaker() {
        platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::Interstitial};
        SkipFirstStart(server);
        server.Transact([](server::Context& context) {
            context.db.Run("INSERT OR REPLACE INTO users (id, created, language) VALUES (?, 0, ?)",
                           GlobalSaveDataManager::GetUserId(), std::string_view(GetParam()));
        });
        Launch("story_maker");
    }
    void Write(std::string words) {
        Tap("#page_text");
        Type(std::move(words));
    }
    // Confirms the post but does not wait for an outcome, so the caller names the dialog it
    // expects. The refusals for too few pages or missing text also appear after this confirmation.
    void Post() {
        Tap("#complete");
        Tap("#2");
    }
    // Waiting until the message has gone matters as much as seeing it: a tap sent while the dialog
    // is still closing could land on it instead of the scene below.
    void Dismiss(std::string_view message, Where where = Where::current()) {
        Expect(message, where);
        Tap("#1", where);
        ExpectGone(message, where);
    }
    void EnterCode(std::string code) {
        Tap("#code_input");
        Tap("#input");
        Type(std::move(code));
        Tap("#ok");
    }
    // The story can end at any tap, so its manager is asked before each one. The cap of 600 taps,
    // about a minute of waiting, keeps a story that never ends from hanging the run; the wait for
    // the maker scene then fails instead.
    void ReadToTheEnd() {
        WaitForScene("story");
        for (int taps = 0; taps < 600 && StoryManager::Existing(); ++taps) {
            TapAt({0, -100});
            Wait(0.1s);
        }
        WaitForScene("story_maker");
    }
};
IN_BOTH_LANGUAGES(StoryMakerJourney);

TEST_P(StoryMakerJourney, OpensFromTheLaboAndLetsOnlyVeteransWrite) {
    // One stage short of the 1000 that the refusal names, so this checks the edge of the rule. The
    // other writing tests start from exactly 1000.
    GlobalSaveDataManager::UpdateMaxStage(999);
    // This test reaches the maker through a battle and the labo rather than OpenMaker, so it has
    // to empty the ad stock itself.
    platform::AdNetwork::Instance().outOfStock = {platform::AdFormat::Interstitial};
    EnterBattle();
    Tap("#LABO");
    Tap("#story_maker");
    WaitForScene("story_maker");
    Shot("story_maker_title");
    Tap("#make");
    Dismiss(Text("UI_BBS_POST_NOT_ALLOW_STAGE_DESC", 1000));
    Tap("#back");
    WaitForScene("stage");
}

TEST_P(StoryMakerJourney, TheBackKeyOffersToQuitAndTheDraftOutlivesTheQuit) {
    GlobalSaveDataManager::UpdateMaxStage(1000);
    OpenMaker();
    const std::string question = Text("UI_DIALOG_APPLICATION_QUIT");
    Back();
    Expect(question);
    // The same key that raised the question also takes it away again without quitting.
    Back();
    ExpectGone(question);

    Tap("#make");
    Write("The lantern flickered.");
    Tap("#menu");
    Back();
    Expect(question);
    Shot("story_maker_quit");
    Tap(Text("UI_BUTTON_OK"));
    // An assertion rather than an expectation, because reopening proves nothing about the draft
    // unless the game really closed.
    ASSERT_FALSE(IsRunning());
    Open();
    EXPECT_EQ(StoryMakerSave::LoadEditingData().list.at(0).body, "The lantern flickered.");
}

TEST_P(StoryMakerJourney, AStoryIsWrittenPreviewedPostedOnceADayAndDeleted) {
    GlobalSaveDataManager::UpdateMaxStage(1000);
    OpenMaker();
    Tap("#make");
    // The text looks like a script command, markup and an escape. The preview below must show it
    // in full-width characters, so that it is read as words and does not end the story early.
    Write("[storyEnd]<b>\\");
    Post();
    Dismiss(Text("UI_DIALOG_STORY_MAKER_ALERT_PAGE", 3));
    // Two more pages make three, which satisfies the page alert, so the next post is stopped by
    // the check on text instead.
    Tap("#page_add");
    Tap("#page_add");
    Post();
    Dismiss(Text("UI_DIALOG_STORY_MAKER_ALERT_TEXT"));
    Write("!");
    Tap("#bgm");
    Tap(Text("STORY_MAKER_BGM_SAD"));
    Tap("#play");
    Expect("［storyEnd］＜b＞＼");
    Shot("story_maker_preview", 3s);
    ReadToTheEnd();
    Expect(Text("UI_STORY_MAKER_PAGE", 1));
    Shot("story_maker_editor");

    // The failed attempt must keep the draft, since the next post sends it without anything being
    // typed again. The server's list holding exactly one story then shows that the failure stored
    // nothing.
    server.Fail("storyMaker_post");
    Post();
    Dismiss(Text("UI_DIALOG_DATA_BACKUP_ERROR_BODY"));
    server.Mend();
    Post();
    Dismiss(Text("UI_DIALOG_STORY_MAKER_POST_DONE_BODY"));
    const Json posted = server.GetJson("storyMaker_getFromUserId?userid=" + UserId());
    ASSERT_EQ(posted.Size(), 1u);
    // Compares the tail of the raw JSON, so it depends on field order and on defaults being
    // written out. Adding or reordering a page field means changing this string.
    EXPECT_TRUE(posted.Items()[0]["body"].AsString().ends_with(
        R"({"label":"","effect_prefab":"","bg_sprite":"","speaker_ids":[],"speaker_name_id":0,"bgm":"story_sad","body":"!"}]})"));
    EXPECT_EQ(StoryMakerSave::LoadEditingData().list.size(), 1u);

    const std::string banned = NgWordMasterManager::Instance().GetListFromType("story_maker").at(0);
    // Written straight into the save before the editor opens, because the editor starts from the
    // saved draft. Four pages are used so that three, the minimum, remain once the banned one is
    // deleted.
    StoryMakerSave::SaveEditingData(StoryOf({"Once upon a time", banned, "and", "the end"}));
    Tap("#make");
    Post();
    Dismiss(Text("UI_DIALOG_POST_NG_WORD", banned));
    // Moves to page 2, the one holding the banned word; the number in the delete question confirms
    // it.
    Tap("#page_up");
    Tap("#menu");
    Tap("#2");
    Expect(Text("UI_DIALOG_STORY_MAKER_PAGE_DEL_BODY", 2));
    Tap("#2");
    // Only 23 hours after the first post, so this one is refused and the count stays at 1. One
    // more hour completes the day, and the same three pages go through.
    MoveClock(23h);
    Post();
    Tap("#1");
    EXPECT_EQ(StoryMakerSave::GetUserStoryPostCount(), 1);
    EXPECT_EQ(StoryMakerSave::LoadEditingData().list.size(), 4u) << "an edit lasts only when it is saved";
    MoveClock(1h);
    Post();
    Dismiss(Text("UI_DIALOG_STORY_MAKER_POST_DONE_BODY"));

    const std::string row = "#story_" + posted.Items()[0]["code"].AsString();
    Tap("#my_data_show");
    Expect(row);
    Shot("story_maker_own");
    // A failed deletion must leave the row in place, and the retry must remove that row alone: the
    // second story, with its opening words, has to stay in the list.
    server.Fail("storyMaker_delete");
    Tap(row + "/delete");
    Tap("#2");
    Dismiss(Text("UI_DIALOG_NETWORK_RETRY"));
    Expect(row);
    server.Mend();
    Tap(row + "/delete");
    Tap("#2");
    ExpectGone(row);
    Expect("Once upon a time");
}

TEST_P(StoryMakerJourney, ARivalsStoryIsFoundByCodeLikedKeptSharedAndReported) {
    OpenMaker();
    // A space and an ampersand both have meaning in a query string, so the code has to be escaped
    // to arrive as one value and be answered as not found.
    EnterCode("no & such");
    Dismiss(Text("UI_DIALOG_STORY_MAKER_CODE_NOTFOUND_BODY"));
    const std::string code = IsJapanese() ? "DOORJP" : "DOOREN";
    // Lower case and a trailing space must still find the story, as players may type codes that
    // way.
    EnterCode(IsJapanese() ? "doorjp" : "dooren ");
    ReadToTheEnd();
    Tap("#like");
    Tap("#2");
    Dismiss(Text("UI_DIALOG_STORY_MAKER_LIKE_LIST_ADD_DONE_BODY"));
    Expect(Text("UI_BUTTON_STORY_MAKER_LIKE_DONE"));
    // The exact figure rests on the like count in the server's starting data, so a change there
    // must be matched here.
    EXPECT_EQ(server.GetJson("storyMaker_getFromCode?code=" + code)["like_count"].AsInt(), 413);
    Shot("story_maker_after_play");
    Tap("#report");
    Tap("#2");
    Dismiss(Text("UI_DIALOG_STORY_MAKER_REPORT_DONE_BODY"));

    Tap("#like_list_show");
    Expect("1/30");
    Shot("story_maker_liked");
    Tap("#story_" + code + "/play");
    ReadToTheEnd();
    Tap("#like_list_show");
    Tap("#story_" + code + "/share");
    Tap("#1");
    EXPECT_NE(platform::ShareSheet::Instance().Posts().at(0).text.find(code), std::string::npos);
}

TEST_P(StoryMakerJourney, ALikeOrAReportThatFailsSaysToTryAgainAndMarksNothing) {
    OpenMaker();
    EnterCode(IsJapanese() ? "DOORJP" : "DOOREN");
    ReadToTheEnd();
    // The save marks likes and reports by numeric id rather than by code, so the id is asked for
    // first.
    const int id =
        server.GetJson(std::string("storyMaker_getFromCode?code=") + (IsJapanese() ? "DOORJP" : "DOOREN"))["id"]
            .AsInt();
    for (const char* path : {"storyMaker_addLikeCount", "storyMaker_addReportCount"}) {
        SCOPED_TRACE(path);
        server.Fail(path);
        const bool isLike = std::string_view(path).ends_with("LikeCount");
        Tap(isLike ? "#like" : "#report");
        // A report is sent only after its confirmation, while a like goes out on the first tap.
        // The #2 in the previous test answers the offer to keep the story, which comes after a
        // successful like.
        if (!isLike) Tap("#2");
        Dismiss(Text("UI_DIALOG_NETWORK_RETRY"));
        server.Mend();
        EXPECT_TRUE(CanTap("#like"));
        EXPECT_TRUE(CanTap("#report"));
    }
    EXPECT_FALSE(StoryMakerSave::IsAlreadyLiked(id));
    EXPECT_FALSE(StoryMakerSave::IsAlreadyReported(id));
    EXPECT_TRUE(StoryMakerSave::GetLikeStoryDataList().list.empty());
}

TEST_P(StoryMakerJourney, BrowsingAppendsPagesAndAsksAgainForOneThatWasEmpty) {
    const std::string suffix = IsJapanese() ? "JP" : "EN";
    OpenMaker();
    Tap("#watch_list_show");
    Expect("#story_NAPS" + suffix);
    EXPECT_EQ(Sees("#native_ad"), IsJapanese());
    // Its stars are those of all time, while the tab counts only the latest: the list must say so.
    Expect(Text("UI_STORY_MAKER_ORDER_POPULAR"));
    Shot("story_maker_browse");
    // Pages 2 and 3 are fetched by the first two taps. Page 3 comes back empty and must not count
    // as read, so the third tap asks for it again, which gives 1, 2, 3, 3.
    for (int i = 0; i < 3; ++i) {
        Tap("#next_page");
        Wait(0.5s);
    }
    std::vector<int> pages;
    for (const auto& request : server.Requests("getPopularList")) pages.push_back(request.fields.Int("page"));
    EXPECT_EQ(pages, (std::vector{1, 2, 3, 3}));
    Expect("#story_RULE" + suffix);
    Tap("#legend");
    // A story listed under popular but not among the legends; its going shows that changing tabs
    // replaces the list rather than adding to it.
    ExpectGone("#story_RULE" + suffix);
    Expect("#story_DOOR" + suffix);
    Expect(Text("UI_STORY_MAKER_ORDER_LEGEND"));
    Shot("story_maker_legends");

    // The set drops duplicates, so a story appearing on both pages would bring the total below 14.
    // The order must therefore hold from page to page for one user.
    std::set<int> shuffled;
    for (const std::string page : {"1", "2"}) {
        const Json stories = server.GetJson("storyMaker_getRandomList?userid=7&page=" + page);
        for (const Json& story : stories.Items()) shuffled.insert(story["id"].AsInt());
    }
    EXPECT_EQ(shuffled.size(), 14u);
}

TEST_P(StoryMakerJourney, AMalformedStoryIsRefusedOrPlaysToItsEnd) {
    OpenMaker();
    // The canned answer is returned whatever code is asked for, so the code typed can be anything.
    const auto serve = [this](const std::string& body) {
        server.AnswerWith("getFromCode", ToJson(ServerUserStoryData{.id = 1, .body = body}).Dump());
        EnterCode("X");
    };
    for (const std::string& body : {std::string("[]"), std::string(R"({"list":7})"), std::string(5000, '[')}) {
        serve(body);
        Dismiss(Text("UI_DIALOG_STORY_MAKER_CODE_NOTFOUND_BODY"));
    }

    // Commands that would wait or loop, one enormous word, and control characters. The last string
    // is given its length of 17 because the zero byte inside it would otherwise cut it short.
    UserStoryData hostile = StoryOf(
        {"[selectWait][loop][wait=9999][p1]", std::string(100'000, 'W'), std::string("\n\n\n\n\0\x1b<size=9999>", 17)});
    hostile.list[0].bg_sprite = "../../secret";
    hostile.list[1].bgm = hostile.list[1].effect_prefab = "unknown" + std::string(5000, 'x');
    hostile.list[2].speaker_ids.assign(1000, -1);
    // Far more pages than ReadToTheEnd has taps, so the story can finish only if the blank pages
    // do not each need one.
    hostile.list.resize(2000);
    ExpectMiss("unknown");
    // An object without a list counts as an empty story and plays, whereas the bare array above is
    // refused.
    for (const std::string& body : {std::string("{}"), ToJson(hostile).Dump()}) {
        serve(body);
        ReadToTheEnd();
        Tap("#back");
    }
}

TEST_P(StoryMakerJourney, TheServerRefusesTheBannedAndLetsOnlyTheWriterDelete) {
    const auto post = [this](std::string userId, std::string body) {
        return server.Post("storyMaker_post", {{"userid", userId}, {"body", body}}).status;
    };
    server.Operate({"ban", "8", "story_maker"});
    EXPECT_EQ(post("8", R"({"list":[]})"), 403);
    EXPECT_EQ(post("7", "prose"), 400);
    EXPECT_EQ(post("7", R"({"list":[]})"), 200);
    // The newest list puts the story just posted first, which is how its id is learnt.
    const int id = server.GetJson("storyMaker_getNewList?userid=7&page=1").Items().at(0)["id"].AsInt();
    const std::string remove = "storyMaker_delete?id=" + std::to_string(id) + "&userid=";
    // The stranger has to try first, while there is still a story to protect. Refusal shows in the
    // body, and the last call shows that a deleted story can no longer be liked.
    EXPECT_EQ(server.Get(remove + "8").body, "false");
    EXPECT_EQ(server.Get(remove + "7").body, "true");
    EXPECT_EQ(server.Get("storyMaker_addLikeCount?id=" + std::to_string(id)).body, "false");
}

TEST_P(StoryMakerJourney, TheLikedListDropsItsOldest) {
    // One more than the 30 the list holds, so id 1 is pushed out and id 2 becomes the first.
    for (int id = 1; id <= 31; ++id) StoryMakerSave::AddLikeStoryDataList({.id = id}, StoryOf({"tale"}));
    const UserStoryDataForSaveList liked = StoryMakerSave::GetLikeStoryDataList();
    ASSERT_EQ(liked.list.size(), 30u);
    EXPECT_EQ(liked.list.front().id, 2);
}

// Pages are joined by a newline, which counts as a unit: 38 + 1 + 1 makes 40 and fits whole, while
// one letter more is cut to 40 and given an ellipsis. The emoji takes two UTF-16 units, 41 in all,
// and cutting at 40 would split it, so it is dropped entirely.
TEST(UserStoryData, AnExcerptIsFortyUnitsAndNeverHalfACharacter) {
    const std::string start(38, 'a');
    EXPECT_EQ(StoryOf({start, "b"}).Excerpt(), start + "\nb");
    EXPECT_EQ(StoryOf({start, "bc"}).Excerpt(), start + "\nb…");
    EXPECT_EQ(StoryOf({start, "😀"}).Excerpt(), start + "\n…");
}

} // namespace
