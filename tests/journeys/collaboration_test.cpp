/*
 * Plays the partner campaign from the player's side and from the server's: the journeys tap
 * through the dialogs, then ask the test server what has reached it. The fixture at the end skips
 * the dialogs and calls the order manager on two small events. In both, an order is counted after
 * its event has been accepted or activated, and what is met goes out through cropro_updateTrigger.
 * Restarts in the middle of the journeys make saved state and server state carry over.
 */
#include "engine/core/text.h"
#include "foundation/save/save_wrapper.h"
#include "platform/url_opener.h"
#include "quests/collaboration/collaboration_dialogs.h"
#include "quests/collaboration/collaboration_event_manager.h"
#include "quests/collaboration/collaboration_order_manager.h"
#include "quests/log/log_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "support/battle_journey.h"
#include "support/online_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class CollaborationJourney : public BattleJourney {
protected:
    // Asks the server rather than the game, so that a trigger counts here after it has really
    // arrived.
    std::string Triggers() { return server.Operate({"campaign-triggers", "starfisher"}); }

    /// English players have no button; the dialogs are opened for them so that their texts are checked too.
    void OpenPartnerEvent() {
        if (!IsJapanese()) return CollaborationOtherDialog::Open(CollaborationEventMasterManager::Instance().First());
        Tap("#COLLABORATION");
        Tap("#tab1");
        Shot("collaboration_events");
        Tap("#event_starfisher");
    }
};
IN_BOTH_LANGUAGES(CollaborationJourney);

TEST_P(CollaborationJourney, AcceptingClearsWhatIsMetAndALostTriggerIsSentAgain) {
    GlobalSaveDataManager::UpdateMaxStage(60);
    EnterBattle();
    Wait(0.5s);
    EXPECT_EQ(Sees("#COLLABORATION"), IsJapanese());
    EXPECT_EQ(server.Requests("cropro_getCampaigns").empty(), !IsJapanese());
    Shot("collaboration_button");

    OpenPartnerEvent();
    Tap("#accept");
    // Stage 60 was reached before accepting, so this order clears at once, while the kills are
    // still to be made.
    Expect("#order_starfisher_stage/cleared");
    EXPECT_FALSE(Sees("#order_starfisher_kills/cleared"));
    Shot("collaboration_event");
    EXPECT_THAT(Triggers(), HasSubstr("stage"));

    server.Fail("cropro_updateTrigger");
    // The kills are met while the server refuses the post, so the trigger is missing there until
    // the game has been restarted with the server mended.
    LogManager::AddLog(LogManager::ENEMY_NORMAL, 1000);
    Wait(0.2s);
    EXPECT_THAT(Triggers(), Not(HasSubstr("kills")));
    server.Mend();

    RestartIntoBattle();
    OpenPartnerEvent();
    Expect(Text("COLLABOLATION_JOINED"));
    Expect("#order_starfisher_kills/cleared");
    EXPECT_THAT(Triggers(), HasSubstr("kills"));
}

TEST_P(CollaborationJourney, JoiningByTheBannerPaysOnceAndStartsThePartnerEvent) {
    GlobalSaveDataManager::UpdateMaxStage(60);
    EnterBattle();
    // The test fetches the list itself, because the game in English sends no such request, and the
    // dialog and the store address checked below need a campaign.
    const auto answer = FromJson<CollaborationEventManager::Response>(server.GetJson("cropro_getCampaigns"));
    const GetCroproCampaignsRequest campaign = answer.value().campaigns.front();
    if (IsJapanese()) {
        Tap("#COLLABORATION");
        Expect(Text("COLLABORATION_ENDED"));
        Shot("collaboration_list");
        Tap("#campaign_starfisher");
    } else {
        CollaborationServerDialog::Open(campaign);
    }
    Expect("#accept");
    Shot("collaboration_campaign");
    Tap("#accept");
    Tap("#install");
    EXPECT_THAT(platform::UrlOpener::Instance().Opened(), testing::ElementsAre(campaign.store_url));

    RestartIntoBattle();
    OpenPartnerEvent();
    Expect("#order_starfisher_stage/cleared");
    server.Operate({"campaign-close", "starfisher"});
    CollaborationOrderManager::ReportJoin("starfisher");
    // The campaign was fetched before the server closed it, so the copy is marked by hand.
    GetCroproCampaignsRequest closed = campaign;
    closed.closed = true;
    CollaborationServerDialog::Open(closed);
    Expect(Text("COLLABORATION_CLOSED"));
    Drag({0, -300}, {0, 400});
    Expect("#mission_join/cleared");
    Shot("collaboration_missions");
    const std::string mine = fmt::format("\"user_id\":{}", GlobalSaveDataManager::GetUserId());
    // Splitting at the player's id gives one piece more than there are matches: two presents make
    // three pieces. A second payment for joining would make it three presents.
    EXPECT_EQ(text::Split(server.Operate({"present-list"}), mine).size() - 1, 2u) << "for joining, and for the stage";
}

class CollaborationOrders : public OnlineFixture {
protected:
    CollaborationOrders() {
        UseTable<CollaborationEventMaster>(
            "event_id,android_campaign_code,date_from,date_to\n"
            "on,code,,\n"
            "over,old,2001/01/01 00:00,2001/02/01 00:00");
        UseTable<CollaborationEventOrderMaster>(
            "event_id,order_id,trigger_id,order_type,order_count\n"
            "on,a,ta,PRESTAGE,1\n"
            "on,b,tb,misspelt,2\n"
            "on,c,tc,PRESTAGE,3\n"
            "over,d,td,PRESTAGE,1");
        // A log of 2 meets order a, which asks for 1, and falls short of c, which asks for 3.
        // Order d would be met too, but its event ended in 2001.
        PlayDataManager::SetLog(PlayDataManager::LOG_TYPE::PRESTAGE, 2);
    }

    static bool IsCleared(std::string_view orderId) {
        return CollaborationOrderManager::Instance().IsCleared(
            *CollaborationEventOrderMasterManager::Instance().Get(orderId));
    }
};

TEST_F(CollaborationOrders, OrdersClearedTogetherShareAPostAndAnEndedEventIsNotCounted) {
    CollaborationOrderManager::Instance().Activate("over");
    CollaborationOrderManager::Instance().Activate("on");
    Exchange();
    const auto posts = server.Requests("cropro_updateTrigger");
    ASSERT_EQ(posts.size(), 1u);
    // Both triggers travel in one post, joined by a comma; tb is expected although its order type
    // is misspelt.
    EXPECT_EQ(posts[0].fields.Text("trigger_ids"), "ta,tb");
    EXPECT_FALSE(IsCleared("c"));
    EXPECT_FALSE(IsCleared("d"));
}

TEST_F(CollaborationOrders, AWipeForgetsWhatWasAccepted) {
    CollaborationOrderManager::Instance().Activate("on");
    // Without this check the test would also pass if the order had not been cleared in the first
    // place.
    ASSERT_TRUE(IsCleared("a"));
    SaveWrapper::DeleteAll();
    EXPECT_FALSE(IsCleared("a"));
}

} // namespace
