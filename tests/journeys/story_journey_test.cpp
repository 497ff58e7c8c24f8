/*
 * Plays stories from the title, the battle, the servant panel and the replay list, and checks what
 * is shown and what counts as told. UseSmallStories puts short scripts of known words in place;
 * ReadLine waits for such a line, checks it and taps it away, and at a story's end the cases wait
 * for the scene that it hands over to. Play leaves that flow out and feeds script lines straight
 * to the story player, so that StoryPlayer's cases can watch what the tags do to text and figures.
 */
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_master.h"
#include "engine/animation/figure.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/master/string_master.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/flow/story_master.h"
#include "story/player/story_character.h"
#include "story/player/story_manager.h"
#include "story/player/story_overlays.h"
#include "story/player/story_screen.h"
#include "story/player/story_stage.h"
#include "support/battle_journey.h"
#include "support/shortcuts.h"

namespace {

using STATE = StoryManager::STATE;

constexpr int lumi = 1;

void UseSmallStories() {
    AddRows<StringMaster>(
        "key,ja,en\nSTORY_CHAPTER_1,序章,Prologue\nSTORY_SUBTITLE_1,灯りを持って,Bring a Light\n"
        "STORY_CHARACTER_1,ルミ,Lumi\nLEFT,左へ行く,Go left\nRIGHT,右へ行く,Go right\n"
        "UI_STORY_REPLAY_TITLE_SPECIAL_NAME_90,寄り道,A Detour");
    // Story 1 is due from the start, story 2 with the boss of stage 10 and story 3 at a rebirth,
    // with 50 as its bound; the rebirth below is made from stage 52.
    UseTable<StoryConditionMaster>(
        "group_id,story_id,condition_type,condition_arg\n1,1,STAGE,0\n1,2,STAGE,10\n1,3,PRESTAGE,50");
    // Rows of one story_id follow each other, so the left branch needs its [storyEnd]: without it,
    // WEST would run on into row r. The titles LEFT&RIGHT and the labels l & r pair up by
    // position, so the second choice leads to EAST.
    UseTable<StoryMaster>(
        "story_id,label,bg_sprite,bgm,effect_prefab,speaker_name_id,speaker_ids,body_ja,body_en\n"
        "1,,story_bg_1,story_calm,fireflies,,,\"[title=1,time=2,fade_time=0.5]\",\"[title=1,time=2,fade_time=0.5]\"\n"
        "1,,,,,,,\"[chara_l=1,file=servant_1][chara_r=2,file=servant_2,face=4][memory=12]\","
        "\"[chara_l=1,file=servant_1][chara_r=2,file=servant_2,face=4][memory=12]\"\n"
        "1,,,,,1,1,道がふたつに分かれてる。<color=#ffd871>灯り</"
        "color>が届くのは片方だけみたい。さあ、どっちへ行こうか？,"
        "The way forks here. My <color=#ffd871>light</color> only reaches down one of them. Which shall it be?\n"
        "1,,,,,,,[selectPanel=StorySelectPanel2][selectButtonTitle=LEFT&RIGHT][selectJumpLabel=l & r][selectWait],"
        "[selectPanel=StorySelectPanel2][selectButtonTitle=LEFT&RIGHT][selectJumpLabel=l & r][selectWait]\n"
        "1,l,,,,,,WEST[storyEnd],WEST[storyEnd]\n1,r,,,,,,EAST,EAST\n2,,,,,,,BOSS TALE,BOSS TALE\n3,,,,,,,DAWN "
        "TALE,DAWN TALE");
    AddRows<ServantMaster>(
        "servant_id,rarity,prefab,bg_sprite_id,frame_sprite_id,attribute,base_id,max_lv_base,attack_coef,"
        "dictionary_open_date,story_ids,story_levels\n"
        "1,5,servant_1,5,5,4,1,100,1,2020/01/01 00:00,\"71,72\",\"2,30\"");
    UseTable<CharacterStoryMaster>("story_id,body_ja,body_en\n71,LUMI TALE,LUMI TALE\n72,SECRET,SECRET");
    UseTable<SpecialStoryMaster>("story_id,body_ja,body_en\n90,SIDE TALE,SIDE TALE\n91,UNSEEN,UNSEEN");
}

class StoryJourney : public BattleJourney {
protected:
    static StoryManager& Player() { return StoryManager::Instance(); }
    static int Revealed() { return Player().Screen().RevealedCount(); }
    static Color CoverColor() { return Player().Screen().GetInChildren<Cover>()->color; }

    void TapScreen() { TapAt({0, -100}); }
    void WaitFor(STATE state, Where where = Where::current()) {
        // Existing is asked first because the story scene may still be loading, and Player() needs
        // its manager to be there.
        WaitUntil([state] { return StoryManager::Existing() && Player().state == state; }, patience, where);
    }
    // Waits for TAP_WAITING before the tap, since a tap during the reveal only completes the line
    // and does not go on to the next.
    void ReadLine(std::string_view words, Where where = Where::current()) {
        WaitFor(STATE::TAP_WAITING, where);
        Expect(words, where);
        TapScreen();
    }
    void OpenReplay() {
        Tap("#CONFIG");
        Tap(Text("UI_CONFIG_STORY_REPLAY"));
        WaitForScene("story_replay");
    }
    /// Opens the story scene on these lines, already faded in.
    void Play(const std::vector<std::string>& bodies) {
        // A player that is already there is kept, so a case can play script after script in the
        // same scene.
        if (!StoryManager::Existing()) {
            SkipFirstStart(server);
            Launch("story");
            Step();
        }
        std::vector<StoryData> lines{{.body = "[skipFadeIn]"}};
        for (const std::string& body : bodies) lines.push_back({.speaker_ids = {2, 5}, .body = body});
        Player().PlayDebug(lines);
        Player().Screen().ClearCover();
    }
};
IN_BOTH_LANGUAGES(StoryJourney);

TEST_P(StoryJourney, ThePrologueRestartsUntilItIsFinishedAndIsThenOnlyInTheReplay) {
    AtEveryLaunch(UseSmallStories);
    const auto startFromTitle = [this] {
        Launch("title");
        Wait(2s);
        if (Sees("#1")) Tap("#1"); // the first launch's advice
        Tap("#start");
        WaitForScene("story");
        Expect(Text("STORY_SUBTITLE_1"));
    };
    SkipFirstStart(server);
    startFromTitle();
    Shot("story_title", 0.8s);
    EXPECT_FALSE(Sees("#skip"));
    // The window comes once the card has gone, and its words begin in it at once.
    const auto window = [] { return Player().Screen().messageFrame->IsEnabled(); };
    WaitUntil(window);
    EXPECT_FALSE(World::Instance().Find<StoryTitleCanvas>());
    WaitUntil([] { return Revealed() > 1; }, 1s); // not an empty window for long
    // Fewer than five letters shows that the reveal has only just begun. One tap then completes
    // the line, which has more than 30 letters in either language.
    EXPECT_LT(Revealed(), 5);
    TapScreen();
    EXPECT_GT(Revealed(), 30);
    Expect("#cursor");
    Shot("story_line");
    EXPECT_FALSE(Sees("#share"));

    // Quits in the middle of the prologue. It must not count as told yet, so the title leads to
    // its card again.
    Quit();
    startFromTitle();
    WaitFor(STATE::TAP_WAITING);
    TapScreen();
    WaitFor(STATE::CHOICE_WAITING);
    Shot("story_choice");
    TapScreen();
    Tap(Text("RIGHT"));
    ReadLine("EAST");
    WaitForStage(1);
    EXPECT_TRUE(StoryFlow::IsStoryDone(1));

    GlobalSaveDataManager::SetStoryFlag(90, true);
    OpenReplay();
    Shot("story_replay");
    EXPECT_TRUE(Sees("-")); // the prologue comes before any stage that could title it
    EXPECT_FALSE(Sees("BOSS TALE"));
    Tap("#prestage");
    Expect(Text("UI_STORY_REPLAY_EMPTY_PRESTAGE"));
    Shot("story_replay_empty");
    Tap("#special");
    EXPECT_FALSE(Sees("UNSEEN"));
    Tap("#story_90/play");
    ReadLine("SIDE TALE");
    WaitForScene("story_replay");
    Expect("#story_90");

    Tap("#stage");
    Tap("#story_1/play");
    WaitFor(STATE::TAP_WAITING);
    Shot("story_on_demand");
    Tap("#share");
    Tap(Text("PLATFORM_CLOSE"));
    Tap("#skip");
    WaitForScene("story_replay");
    Back();
    WaitForScene("stage");
}

TEST_P(StoryJourney, ABossAndARebirthEachTellTheirStoryOnce) {
    UseSmallStories();
    // With the prologue marked as told, entering the battle does not lead to it, and the boss of
    // stage 10 can bring story 2.
    GlobalSaveDataManager::SetStoryFlag(1, true);
    StartAt(10);
    EnterBattle();
    WaitForCountdown();
    // substr counts bytes. Nine of them are nine English letters or three kana or kanji in UTF-8,
    // so the cut can fall between characters in both languages.
    Expect(Text("UI_STORY_REMAIN_ENEMY_TEXT_BODY", 1).substr(0, 9));
    Shot("story_remaining");
    Tap("#PLAYER");
    Enemy().ForceKillEnemey();
    Expect("#next");
    EXPECT_FALSE(Sees("#attack/purchase")) << "a menu left open gives way to the door into the story";
    Wait(0.5s);
    EXPECT_TRUE(CanTap("#next"));
    EXPECT_FALSE(CanTap("#PLAYER")) << "nor can a menu come over it";
    Shot("story_after_boss");
    Tap("#next");
    WaitForScene("story");
    EXPECT_EQ(CoverColor(), theme.black);
    // Out of the dark the window comes with the stage, and its words begin in it at once.
    const auto window = [] { return Player().Screen().messageFrame->IsActive(); };
    EXPECT_FALSE(window());
    WaitUntil(window);
    WaitUntil([] { return Revealed() > 0; }, 0.2s);
    ReadLine("BOSS TALE");
    WaitForScene("stage");
    WaitForStage(11);

    StartAt(52);
    SceneManager::LoadScene("stage");
    Wait(1s);
    Tap("#PLAYER");
    Tap("#prestage/purchase");
    Tap("#normal");
    WaitForScene("story");
    EXPECT_EQ(CoverColor(), theme.white);
    ReadLine("DAWN TALE");
    WaitForScene("stage");
    // Back at the stage where story 2 was due, only the memory of having told it keeps it from
    // being due again.
    GlobalSaveDataManager::SetCurrentStage(10);
    EXPECT_FALSE(StoryFlow::IsExistPlayableStory(SceneManager::FROM_TYPE::STAGE));
    EXPECT_FALSE(StoryFlow::IsExistPlayableStory(SceneManager::FROM_TYPE::PRESTAGE));
}

TEST_P(StoryJourney, AServantsLevelOpensItsStory) {
    UseSmallStories();
    // Level 1 costs one relic, the one given below, and a success_per of 100 rules out a failed
    // try. One tap thus reaches level 2, where story 71 opens.
    AddRows<ServantBaseMaster>("base_id,lv,attack,resource_table_id,success_per\n1,1,2,69999,100");
    AddRows<ResourceTableMaster>("resource_table_id,resource_type,count\n69999,RELIC,1");
    GameMoney::Set(1, GameMoney::TYPE::RELIC);
    ServantManager::AddServant(lumi);
    StartAt(41);
    EnterBattle();
    Tap("#SERVANT");
    Tap("#reserve/servant_1");
    Tap("#lvup");
    WaitUntil([this] { return CanTap("#watch"); });
    Shot("story_opened");
    Tap("#watch");
    ReadLine("LUMI TALE");
    WaitForScene("stage");

    OpenReplay();
    Tap("#character");
    Shot("story_replay_servants");
    Tap("#servant_1");
    Shot("story_replay_servant");
    EXPECT_FALSE(Sees("SECRET"));
    // Story 72 needs level 30, so this tap must do nothing. Back then leaves the servant's
    // stories, not a story that has begun.
    Tap("#story_72/play");
    Back();
    ExpectGone("#story_71");
    Tap("#servant_1");
    Tap("#story_71/play");
    ReadLine("LUMI TALE");
    WaitForScene("story_replay");
    Expect("#servant_1");
}

TEST_P(StoryJourney, AnEmptyTabSaysWhy) {
    // The only servant opens in 2099, so the character tab has nobody to list. No story is marked
    // as told either, which empties the stage tab.
    UseTable<ServantMaster>(
        "servant_id,rarity,prefab,base_id,dictionary_open_date,story_ids,story_levels\n"
        "1,5,servant_1,1,2099/01/01 00:00,\"71,72\",\"2,30\"");
    SkipFirstStart(server);
    Launch("story_replay");
    Expect(Text("UI_STORY_REPLAY_EMPTY_STAGE"));
    Tap("#character");
    Expect(Text("UI_STORY_REPLAY_EMPTY_CHARACTER"));
    Shot("story_replay_servants_empty");
}

TEST_P(StoryJourney, APreviewShowsThePlayersFiguresAsTheStoryDoes) {
    UseTable<StoryConditionMaster>("group_id,story_id,condition_type,condition_arg\n1,3,PRESTAGE,50");
    UseTable<StoryMaster>(
        "story_id,label,bg_sprite,bgm,effect_prefab,speaker_name_id,speaker_ids,body_ja,body_en\n"
        "3,,,,,,,\"[wait=1]これで[log=prestage]回目の転生。\",\"[wait=1]Rebirth number [log=prestage].\"");
    GlobalSaveDataManager::SetStoryFlag(3, true);
    PlayDataManager::SetLog(PlayDataManager::LOG_TYPE::PRESTAGE, 60);
    SkipFirstStart(server);
    Launch("story_replay");
    Tap("#prestage");
    // The preview drops the wait tag and puts the logged 60 in place of [log=prestage].
    Expect(IsJapanese() ? "これで60回目の転生。" : "Rebirth number 60.");
    Shot("story_replay_figures");
}

/// Each language takes another branch at every choice. A line too long for the box fails it, as a miss.
TEST_P(StoryJourney, EveryShippedStoryPlaysToItsEnd) {
    AllowPopUps();
    SkipFirstStart(server);
    Launch("story_replay");
    const auto watch = [this](int storyId) {
        WaitForScene("story");
        int linesRead = 0;
        WaitUntil(
            [&] {
                // The manager goes away with its scene, which is how the end of a story is
                // noticed. Until then each round taps, which completes a reveal or moves on to the
                // next line, and a choice is answered by language.
                if (!StoryManager::Existing()) return true;
                if (Player().state == STATE::CHOICE_WAITING) Tap(IsJapanese() ? "#choice_1" : "#choice_2");
                if (Player().state == STATE::TAP_WAITING && ++linesRead == 3) Shot(fmt::format("story_{}", storyId));
                Player().OnTap();
                return false;
            },
            2min);
        EXPECT_GT(linesRead, 0) << storyId;
    };
    StoryFlow& flow = StoryFlow::Instance();
    // An empty table would let the loop below pass without playing anything.
    ASSERT_FALSE(StoryConditionMasterManager::Instance().GetAll().empty());
    for (const StoryConditionMaster& row : StoryConditionMasterManager::Instance().GetAll()) {
        GlobalSaveDataManager::SetStoryFlag(row.story_id, true);
        flow.ForcePlayReplayStory(row.story_id, "story_replay");
        watch(row.story_id);
    }
    Shot("story_replay_full");
    for (const int id : StoryMasterManager::Instance().GetSpecialStoryIdList()) {
        flow.PlaySpecialStory(id, "story_replay");
        watch(id);
    }
    for (const ServantMaster& servant : ServantMasterManager::Instance().GetAll()) {
        for (const int id : servant.story_ids) {
            flow.ForcePlayCharacterStory(id, "story_replay");
            watch(id);
        }
    }
}

class StoryPlayer : public StoryJourney {};
INSTANTIATE_TEST_SUITE_P(, StoryPlayer, testing::Values("en"));

TEST_P(StoryPlayer, TapsSkipToEachTagAndEndItsWait) {
    PlayDataManager::SetLog(PlayDataManager::LOG_TYPE::COIN, 1234);
    Play({"Hi[wait=2]there", "[textSpeed=0.5][log=coin][skip]dropped", "AB[textReset][wait=1]C"});
    WaitUntil([] { return Revealed() == 1; });
    // The tap during the reveal runs on to the next tag, [wait=2], and stops at the two letters of
    // Hi. The wait still holds 1.8 seconds later; a second tap ends it and shows all 7 letters, 2
    // and 5.
    TapScreen();
    Wait(1.8s);
    EXPECT_EQ(Revealed(), 2);
    TapScreen();
    EXPECT_EQ(Revealed(), 7);

    ReadLine("Hithere");
    Expect("1234");
    Wait(1.3s);
    // At textSpeed 0.5, two of the four digits are out after 1.3 seconds. Nobody taps from here
    // on: [skip] drops the rest of its line and goes on to the next by itself. There [textReset]
    // takes the count from 2 back to 0 before all of ABC appears.
    EXPECT_EQ(Revealed(), 2);
    Expect("ABC");
    for (const int count : {2, 0, 3}) WaitUntil([count] { return Revealed() == count; });
}

TEST_P(StoryPlayer, ActorsFollowTheirTags) {
    Play(
        {"[chara=2,file=servant_2][chara_l=1,file=servant_1][face=3,id=9][move=ro,id=2,time=9][move=r,id=2,time=0.3]"
         "[shake,id=2,time=0.2][move_y=0,id=1][scale=0.5,id=2,time=0.2][tint,id=2,time=0.1,speed=5][order=4,id=2]"
         "Hello!",
         "[chara=1,remove][face=2,id=1][alpha=0.6,id=2][tint,id=2]..", "[tint,id=2,stop,alpha=1]."});
    WaitFor(STATE::TAP_WAITING);
    // Half a second is longer than the 0.3 of the second move and far shorter than the 9 of the
    // first, so a figure standing at the right shows that the later move replaced the earlier.
    Wait(0.5s);
    Figure& first = *Player().Stage().FindCharacter(1)->Skeleton();
    Figure& second = *Player().Stage().FindCharacter(2)->Skeleton();
    // No figure has the id 9, yet the face lands on figure 1, the one placed last.
    EXPECT_EQ(first.Skin(), "face_3");
    EXPECT_NEAR(first.WorldPosition().y, 0, 0.001);
    EXPECT_NEAR(second.WorldPosition().x, StoryTagParser::DefaultRightX, 0.001);
    EXPECT_FLOAT_EQ(second.Parent()->scale.x, 0.5f);
    EXPECT_FLOAT_EQ(second.alpha, 0.25f);
    EXPECT_EQ(second.sorting->order, 4);
    EXPECT_GT(second.GetAnimator().NormalizedTime(StoryCharacter::TrackMouth), 0);
    EXPECT_TRUE(first.GetAnimator().Finished(StoryCharacter::TrackMouth).IsDone());

    TapScreen();
    WaitFor(STATE::TAP_WAITING);
    // The remove tag took this skeleton away, so the reference first must not be used from here
    // on. The reference second stays good, as no line removes figure 2.
    EXPECT_EQ(Player().Stage().FindCharacter(1)->Skeleton(), nullptr);
    for (const float alpha : {0.25f, 0.6f, 0.25f}) WaitUntil([&] { return std::abs(second.alpha - alpha) < 0.05f; });
    TapScreen();
    Wait(0.5s);
    EXPECT_EQ(second.alpha, 1);
}

TEST_P(StoryPlayer, NoScriptTrapsThePlayer) {
    // Choices without a usable panel or target, times of 1e30, unclosed brackets and bytes that
    // are not UTF-8. Whatever the player makes of them, the skip button has to stay within reach.
    const std::string hostile[] = {
        "[selectWait]",
        "[selectPanel=StorySelectPanel3][loop]",
        "[selectPanel=none][selectButtonTitle=A][selectJumpLabel][loop]",
        "[fadeOut,time=1e30]",
        "[title=1,time=1e30]",
        "[textSpeed=1e30]a",
        "[chara=1,file=servant_1][tint,speed=1e-30][tint,time=1e30,speed=1e-30][shake,vibrato=2000000000,time=1e30]a",
        "[face=1][memory=x][memory=1e30][camera_shake,time=-1][][,=,]<<\xff\xfe[[<color=",
    };
    UseSmallStories();
    for (const std::string& body : hostile) {
        Play({body});
        Wait(0.5s);
        EXPECT_TRUE(CanTap("#skip")) << body;
    }
    // Bypasses Play, so this script gets neither [skipFadeIn] nor ClearCover, and the skip button
    // has to work without their help.
    Player().PlayDebug({{.body = "[title[selectWait][selectWait]"}});
    Wait(5s);
    Tap("#skip");
    WaitUntil([this] { return Sees(Text("STORY_SUBTITLE_1")); }); // the prologue is due
}

} // namespace
