/*
 * Answers what the rest of the game asks about quest rows: their texts, the effects in force,
 * which are open or closed, and when to send reminders. The lists start from the available rows of
 * one type and are then narrowed by date. Effects come from a fixed id or from a schedule of spans
 * counted in hours from the quest's start. Date texts are placed in the current year, and the
 * search for the last hard quest steps back a year where it has to.
 */
#include "quests/quest/quest_master.h"

#include "app/reminders/dated_reminders.h"
#include "battle/status/effect_master.h"
#include "engine/core/clock.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/time/date_util.h"
#include "foundation/time/day_of_the_week_sum.h"
#include "foundation/time/disp_time_string.h"

namespace {

constexpr int effectLevel = 1;

DatedReminders Reminders(std::string_view textKey) {
    return {NotificationChannelData::NotificationType::NewsHardQuest, textKey, /*endWarning=*/24h,
            /*midnightToMorning=*/0h};
}

} // namespace

std::string QuestMaster::Name() const {
    return name_key.empty() ? "" : Text(name_key);
}

Sprite QuestMaster::Picture() const {
    return SpriteLoader::LoadQuestIcon(image_folder, image_file);
}

// A period needs both dates; with either one missing, only the weekdays are returned. With both
// dates but no weekdays the period stands alone, and with both parts the text UI_TERM_DATE_AND_DOW
// joins them.
std::string QuestMaster::GetDateText(bool withTime) const {
    std::string weekdays = DayOfTheWeekSum::GetDayOfWeekSumString(day_of_the_week_sum);
    if (date_from.empty() || date_to.empty()) return weekdays;
    const std::string period = withTime ? DispTimeString::GetDateStringFromToWithHourAndMin(date_from, date_to)
                                        : DispTimeString::GetDateStringFromToString(date_from, date_to);
    return weekdays.empty() ? period : Text("UI_TERM_DATE_AND_DOW", period, weekdays);
}

// A nonzero `date_effect_id` wins even between two spans: the default span's effect is used then,
// with no fallback to `effect_id`.
std::vector<EffectData> QuestMaster::Effects() const {
    const int id = date_effect_id != 0 ? QuestDateEffectMasterManager::Instance().GetCurrentDateEffect(*this).effect_id
                                       : effect_id;
    return EffectMasterManager::Instance().GetEffectDataList(id, effectLevel);
}

std::string DescribeQuestEffects(int effectId) {
    std::string lines;
    for (const EffectData& effect : EffectMasterManager::Instance().GetEffectDataList(effectId, effectLevel)) {
        // The break goes in front of each line but the first, so the text has no trailing newline
        // and stays empty when there are no effects.
        if (!lines.empty()) lines += '\n';
        lines += effect.description;
    }
    return lines;
}

// The result points at the table's own rows and does not copy them.
QuestList QuestMasterManager::GetListFromType(std::string_view type) const {
    return Where(&QuestMaster::is_available, true, &QuestMaster::quest_type, type);
}

QuestList QuestMasterManager::GetAvailableDateQuestList(std::string_view type, int extraMinutes) const {
    QuestList quests = GetListFromType(type);
    // Only the dates are tested here. A quest that is shut on today's weekday stays in the list,
    // and QuestStart checks the weekday separately.
    std::erase_if(quests, [=](const QuestMaster* quest) { return !DateUtil::IsAvailableDate(*quest, extraMinutes); });
    return quests;
}

// Holds quests that are already over as well as those still to come, so callers have to tell the
// two apart.
QuestList QuestMasterManager::GetNotAvailableDateQuestList(std::string_view type) const {
    QuestList quests = GetListFromType(type);
    std::erase_if(quests, [](const QuestMaster* quest) { return DateUtil::IsAvailableDate(*quest); });
    return quests;
}

DateTime QuestMasterManager::GetEndDateTimeFromQuestId(int questId) const {
    const std::string& end = Get(questId).date_to;
    return end.empty() ? Clock::Instance().Now() : DateUtil::GetCurrentYearDateTime(end);
}

// Keeps the latest end found so far while walking through the closed hard quests. If there are
// none, the table's default row is returned.
const QuestMaster& QuestMasterManager::GetLastHardQuestMaster() const {
    const QuestMaster* last = &Default();
    DateTime lastEnd;
    for (const QuestMaster* quest : GetNotAvailableDateQuestList(QuestMaster::hard)) {
        DateTime end = DateUtil::GetCurrentYearDateTime(quest->date_to);
        // An end that still lies ahead this year must have last passed a year ago. On 10 March, an
        // end on 20 December counts as last year's, while one on 5 February stays in this year and
        // is therefore the more recent.
        if (end >= Clock::Instance().Now()) end = DateUtil::GetLastYearDateTime(quest->date_to);
        // On equal ends the row met first is kept.
        if (end <= lastEnd) continue;
        last = quest;
        lastEnd = end;
    }
    return *last;
}

std::vector<NotificationChannelData> QuestMasterManager::GetHardQuestEndNotifactionList() const {
    return Reminders("NOTIFICATION_HARD_QUEST_END").BeforeEnds(GetAvailableDateHardQuestList(0));
}

std::vector<NotificationChannelData> QuestMasterManager::GetHardQuestStartNotifactionList() const {
    return Reminders("NOTIFICATION_HARD_QUEST_START").AtStarts(GetNotAvailableDateQuestList(QuestMaster::hard));
}

const QuestDateEffectMaster& QuestDateEffectMasterManager::GetCurrentDateEffect(const QuestMaster& quest) const {
    return GetSpecificDateEffect(quest, Clock::Instance().Now());
}

const QuestDateEffectMaster& QuestDateEffectMasterManager::GetSpecificDateEffect(const QuestMaster& quest,
                                                                                 DateTime moment) const {
    return FindOrDefault([&](const Span& span) {
        return span.date_effect_id == quest.date_effect_id && IsAvailableSpecificDate(quest, span, moment);
    });
}

bool QuestDateEffectMasterManager::IsAvailableDate(const QuestMaster& quest, const Span& span) {
    return IsAvailableSpecificDate(quest, span, Clock::Instance().Now());
}

// Both offsets count from `date_from`, and both borders are excluded. For a quest that starts on 1
// May at midnight, offsets of 24 and 48 cover 2 May.
bool QuestDateEffectMasterManager::IsAvailableSpecificDate(const QuestMaster& quest, const Span& span,
                                                           DateTime moment) {
    return GetCurrentYearOffsetDateTime(quest.date_from, span.date_from_offset_h) < moment &&
           moment < GetCurrentYearOffsetDateTime(quest.date_from, span.date_to_offset_h);
}

// The year is settled before the hours are added, so an offset can carry a span over into the next
// year.
DateTime QuestDateEffectMasterManager::GetCurrentYearOffsetDateTime(std::string_view dateText, int hours) {
    return DateUtil::GetCurrentYearDateTime(dateText).AddHours(hours);
}

std::string QuestDateEffectMasterManager::GetCurrentYearOffsetDateTimeDispString(std::string_view dateText, int hours) {
    return DispTimeString::GetDateTimeFullString(GetCurrentYearOffsetDateTime(dateText, hours));
}
