/*
 * Rebuilds the whole set of local notifications from the game's present state. For most features
 * RegistLocalNotification asks a manager for the seconds that remain and passes them to Remind;
 * gacha, events, hard quests and bounties also supply finished lists, which go through
 * RemindOfAll. Everything old is dropped first, so a repeated call replaces reminders instead of
 * doubling them.
 */
#include "battle/stage/push_schedule.h"

#include <fmt/format.h>

#include "app/reminders/local_notification.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/prestige/prestage_record.h"
#include "collection/mining/material_mining_manager.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "economy/return_bonus/return_bonus_manager.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "quests/bounty/bounty_hunt.h"
#include "quests/event/event_master.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/mission/mission_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"

namespace {

using enum NotificationChannelData::NotificationType;

constexpr Seconds storyReminderDelay = 12h;
constexpr Seconds loginBonusReminderTime = 17h;
constexpr int comeBackCount = 6;

// Hands the delay over as an int, held at the type's limit when it is too long to fit. The message
// can be left out, and the entry then gets only its type and delay.
template <class... Message>
void Remind(NotificationChannelData::NotificationType type, Seconds delay, Message... message) {
    LocalNotification::AddLocalNotification({type, SaturateToInt(delay.count()), message...});
}

void RemindOfAll(const std::vector<NotificationChannelData>& reminders) {
    for (const NotificationChannelData& reminder : reminders) LocalNotification::AddLocalNotification(reminder);
}

} // namespace

void RegistLocalNotification(int nextStoryPlayStage) {
    LocalNotification::ResetAllLocalNotifications();
    // Checked after the reset, so muting also removes what had been scheduled before.
    if (LocalNotification::MuteMode()) return;

    if (Define::IS_RETURN_BONUS_AVAILABLE) Remind(ReturnBonus, Seconds(ReturnBonusManager::GetRemainSecToFull()));
    const int cleared = GlobalSaveDataManager::GetCurrentStage();
    if (cleared >= DungeonManager::GetPrestageAvailableStage()) {
        Remind(ReTraining, Seconds(PrestageRecord::GetPrestageRemainSec()));
    }
    // A `nextStoryPlayStage` of 0 can't exceed the cleared count and so schedules nothing. With
    // the story at 30 and 27 cleared, the text says 3.
    if (nextStoryPlayStage > cleared) {
        Remind(NextStory, storyReminderDelay, Text("NOTIFICATION_NEXT_STORY", nextStoryPlayStage - cleared));
    }
    if (MaterialMiningManager::IsDuringMining()) Remind(Work, Seconds(MaterialMiningManager::GetMiningEndRemainSec()));
    Remind(RecoverQuestLife, Seconds(NormalQuestManager::GetLifeRecoverRemainSec()));
    Remind(RecoverHardQuestLife, Seconds(HardQuestManager::GetLifeRecoverRemainSec()));
    Remind(RecoverBountyLife, Seconds(BountyHunt::GetLifeRecoverRemainSec()));
    if (LoginBonusManager::IsLoginBonusAvailable()) {
        const DateTime now = Clock::Instance().Now();
        // Aims at 17:00 tomorrow, even if it is still morning: from 20:00 that is 21 hours away,
        // from 09:00 it is 32.
        Remind(LoginBonus, now.Date().AddDays(1) + loginBonusReminderTime - now);
    }
    for (int i = 0; i < comeBackCount; ++i) {
        // The gap doubles each time, giving 1, 2, 4, 8, 16 and 32 days, with text keys ending in
        // 01 to 06. Raising `comeBackCount` needs a further text for each step.
        Remind(ComeBack, 24h * (1 << i), Text(fmt::format("NOTIFICATION_RETURN_{:02}", i + 1)));
    }
    // This list and the ones below are scheduled only while their feature is open to the player.
    if (GachaManager::Instance().isGachaAvailable) {
        RemindOfAll(GachaMasterManager::Instance().GetGachaEndNotifactionList());
        RemindOfAll(GachaMasterManager::Instance().GetGachaStartNotifactionList());
    }
    if (MissionManager::Instance().IsMissionAvailable()) {
        RemindOfAll(EventMasterManager::Instance().GetEventEndNotifactionList());
        RemindOfAll(EventMasterManager::Instance().GetEventStartNotifactionList());
    }
    if (HardQuestManager::IsHardQuestAvailable()) {
        RemindOfAll(QuestMasterManager::Instance().GetHardQuestEndNotifactionList());
        RemindOfAll(QuestMasterManager::Instance().GetHardQuestStartNotifactionList());
    }
    if (BountyHunt::IsBountyAvailable()) {
        RemindOfAll(BountyMasterManager::Instance().GetBountyEndNotifactionList());
        RemindOfAll(BountyMasterManager::Instance().GetBountyStartNotifactionList());
    }
}
