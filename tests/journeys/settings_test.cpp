/*
 * Works through the settings menu as a player would and checks that each choice reaches its owner:
 * the save, the server, the platform's notifications or its browser. Opening the menu pauses the
 * stage clock, and backing out must start it again. Changing the language closes the menu, so it
 * has to be opened anew before its rows can be read. IsJapanese keeps telling the language the
 * test began with, which is why checks made after a change are turned round.
 */
#include "app/config/config.h"
#include "app/config/config_menu_manager.h"
#include "app/reminders/local_notification.h"
#include "battle/clock/stage_timer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "foundation/device/battery_mode.h"
#include "foundation/device/vibration.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "platform/game_services/game_services.h"
#include "platform/notification_center.h"
#include "platform/url_opener.h"
#include "support/journey.h"

namespace {

using enum Config::CONFIG_TYPE;

class SettingsJourney : public Journey {
protected:
    // The waits let whatever was closing before, and then the menu itself, come to rest. This also
    // serves to reopen the menu after a change of language.
    void OpenSettings() {
        Wait(0.5s);
        Tap("#CONFIG");
        Wait(0.3s);
    }
    // Rows carry the name of their setting, so a row that this language does not offer is simply
    // not found.
    bool HasRow(std::string_view type) const { return World::Instance().FindByName(type) != nullptr; }
};
IN_BOTH_LANGUAGES(SettingsJourney);

TEST_P(SettingsJourney, VolumesSwitchesAndLanguageSurviveARestart) {
    EnterBattle();
    OpenSettings();
    EXPECT_TRUE(StageTimer::Instance().IsPause());
    EXPECT_EQ(HasRow("TWITTER"), IsJapanese());
    Shot("settings");

    // The tap lands in the middle of the slider, hence the 0.5 expected after the restart. The
    // music slider is not touched and must stay at 1.
    Tap("#se");
    Tap("#NOTIFICATION");
    Tap("#VIBRATION");
    Expect(Text("UI_CONFIG_VIBRATION", Text("UI_CONFIG_FLAG_ON")));
    Tap("#LOW_BATTERY");
    Shot("settings_low_battery");
    Back();
    Tap("#ROULETTE");
    Expect(Text("UI_DIALOG_CONFIG_ROULETTE_DESC"));
    Back();

    Tap("#LANGUAGE");
    Shot("settings_language");
    Tap(IsJapanese() ? "#English" : "#Japanese");
    OpenSettings();
    EXPECT_EQ(HasRow("TWITTER"), !IsJapanese());
    // The change must also reach the server, so the latest profile sent is checked, not just any
    // earlier one.
    const std::vector<server::Request> profiles = server.Requests("user_sendProfile");
    ASSERT_FALSE(profiles.empty());
    EXPECT_EQ(profiles.back().fields.Language(), IsJapanese() ? "en" : "ja");
    Back();
    EXPECT_FALSE(StageTimer::Instance().IsPause());

    RestartIntoBattle();
    EXPECT_EQ(StringMasterManager::IsLangJa(), !IsJapanese());
    EXPECT_FLOAT_EQ(Config::GetConfigValue(SE), 0.5f);
    EXPECT_FLOAT_EQ(Config::GetConfigValue(BGM), 1);
    EXPECT_FALSE(Config::GetFlag(ROULETTE));
    EXPECT_TRUE(LocalNotification::MuteMode());
    EXPECT_TRUE(BatteryMode::IsLow());
    EXPECT_EQ(Vibration::GetCurrentMode(), Vibration::MODE::ON);
}

TEST_P(SettingsJourney, TheLanguageChangesEvenIfTheServerDoesNotHearOfIt) {
    EnterBattle();
    OpenSettings();
    // Fails before the language is chosen, so the profile sent for the change is the one refused.
    // The menu must come back in the new language all the same.
    server.Fail("user_sendProfile");
    Tap("#LANGUAGE");
    Tap(IsJapanese() ? "#English" : "#Japanese");
    OpenSettings();
    EXPECT_EQ(HasRow("TWITTER"), !IsJapanese());
}

TEST_P(SettingsJourney, TheLanguageDialogMarksTheCurrentLanguageAndOffersTheOther) {
    EnterBattle();
    OpenSettings();
    Tap("#LANGUAGE");
    // Gives null both for a missing name and for something that is not a button; the assertion
    // below stops the test before either pointer is used.
    const auto button = [](std::string_view name) { return dynamic_cast<Button*>(World::Instance().FindByName(name)); };
    Button* current = button(IsJapanese() ? "Japanese" : "English");
    Button* other = button(IsJapanese() ? "English" : "Japanese");
    ASSERT_TRUE(current && other);
    EXPECT_TRUE(current->IsSelected());
    EXPECT_FALSE(current->IsInteractable());
    EXPECT_FALSE(other->IsSelected());
    EXPECT_TRUE(other->IsInteractable());
}

TEST_P(SettingsJourney, RemindersAreScheduledOnlyWhileSwitchedOn) {
    EnterBattle();
    OpenSettings();
    // Reminders are counted while the game is in the background, and the number is kept before the
    // return, which may change the schedule.
    const auto scheduledInTheBackground = [this] {
        Suspend();
        const std::size_t count = platform::NotificationCenter::Instance().Scheduled().size();
        Resume();
        return count;
    };
    EXPECT_GT(scheduledInTheBackground(), 0u);
    Tap("#NOTIFICATION");
    EXPECT_EQ(scheduledInTheBackground(), 0u);
}

TEST_P(SettingsJourney, EveryLinkLeadsToAPageOfTheServer) {
    EnterBattle();
    OpenSettings();
    std::vector<std::string> rows{"#HELP", "#REVIEW", "#OFFICIAL_SITE", "#CREDIT"};
    if (IsJapanese()) rows.push_back("#TWITTER");
    for (const std::string& row : rows) Tap(row);
    const std::vector<std::string>& opened = platform::UrlOpener::Instance().Opened();
    // Stops here if a row opened nothing, as the addresses would then no longer match the rows.
    ASSERT_EQ(opened.size(), rows.size());
    // Cuts the server's own address off the front, because Get takes the rest. The page must
    // really be there, not just be asked for.
    for (const std::string& url : opened) EXPECT_TRUE(server.Get(url.substr(server.Url().size())).Succeeded()) << url;
    if (IsJapanese()) {
        Tap("#MATERIAL_SITE");
        Expect(Text("UI_DIALOG_MATERIAL_SITE_LIST"));
        Back();
    }

    Tap("#MATERIAL");
    Back();
    Tap("#USER_ID");
    Expect(std::to_string(GlobalSaveDataManager::GetUserId()));
    Shot("settings_user_id");
    Back();
    Tap("#NEWS");
    Shot("settings_news");
    Back();
    Tap("#GOTO_TITLE");
    Shot("settings_end");
    // Backing out of the question must leave the player in the menu and not at the title.
    Back();
    EXPECT_TRUE(ConfigMenuManager::Instance().IsOpened());
}

TEST_P(SettingsJourney, APageThatNoBrowserShowsIsGivenByItsAddress) {
    EnterBattle();
    // The opener still notes the address it was asked for, so the test can look for the same one
    // in the dialog.
    platform::UrlOpener::Instance().available = false;
    OpenSettings();
    Tap("#HELP");
    const std::string url = platform::UrlOpener::Instance().Opened().back();
    Expect(url);
    Tap("#copy");
    Expect(Text("PLATFORM_PAGE_COPIED"));
    Shot("page_not_opened");
    Tap("#close");
    Tap("#CREDIT");
    Expect(platform::UrlOpener::Instance().Opened().back());
    // One step back closes the address and leaves the settings open beneath it.
    Back();
    EXPECT_FALSE(Sees("#copy"));
    EXPECT_TRUE(ConfigMenuManager::Instance().IsOpened());
}

TEST_P(SettingsJourney, TheAchievementsAskASignedOutPlayerToSignInFirst) {
    GlobalSaveDataManager::UpdateMaxStage(120);
    EnterBattle();
    // Signed out after the battle has begun, so that a sign-in made on the way in does not count.
    platform::GameServices::Instance().SignOut();
    OpenSettings();
    Tap("#GOOGLEPLAY");
    // Refusing must end in a message and leave the row usable, since it is tapped again below.
    Tap(Text("PLATFORM_NOT_NOW"));
    Expect(Text("FAIL_SIGNIN_GOOGLEPLAY"));
    Tap(Text("UI_BUTTON_OK"));

    Tap("#GOOGLEPLAY");
    Tap("#sign_in");
    Expect("2 / 5");
    Tap(Text("PLATFORM_CLOSE"));
    Back();
    EXPECT_FALSE(StageTimer::Instance().IsPause());
}

TEST_P(SettingsJourney, ARepairIsAppliedOnce) {
    constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;
    EnterBattle();
    // The server is told the player's id, the save key of the crystals, its type and the new
    // value. It has to come after EnterBattle, when the player has an id.
    server.Operate({"repair", std::to_string(GlobalSaveDataManager::GetUserId()), GameMoney::GetSaveKey(crystals),
                    "bigint", "500"});
    // Opens the menu itself, and the row must vanish once the repair has been confirmed.
    const auto repair = [this] {
        OpenSettings();
        Tap("#SAVE_REFRESH");
        Shot("settings_repair");
        Tap(Text("UI_BUTTON_OK"));
        ExpectGone("#SAVE_REFRESH");
    };
    repair();
    Expect("500");
    GameMoney::Use(120, crystals);
    repair();
    // 500 - 120 = 380. Had the second round applied the repair again, the balance would be back at
    // 500 or higher.
    EXPECT_EQ(GameMoney::Get(crystals), 380);
}

} // namespace
