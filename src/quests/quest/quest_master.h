#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/reminders/notification_channel_data.h"
#include "battle/status/effect_data.h"
#include "engine/core/date_time.h"
#include "foundation/master/master_manager.h"

class Sprite;

/// A normal or a hard quest.
struct QuestMaster {
    static constexpr std::string_view normal = "normal";
    static constexpr std::string_view hard = "hard";

    bool IsHard() const { return quest_type == hard; }
    std::string Name() const;
    Sprite Picture() const;
    /// Its dates and weekdays as players read them; empty for a quest that is always open.
    std::string GetDateText(bool withTime) const;
    /// Those in force now.
    std::vector<EffectData> Effects() const;

    int quest_id = 0;
    std::string quest_type;
    std::string name_key;
    std::string image_folder;
    std::string image_file;
    int effect_id = 0;
    /// A schedule of effects, which takes the place of `effect_id`.
    int date_effect_id = 0;
    std::string date_from;
    std::string date_to;
    int day_of_the_week_sum = 0;
    int ranking_reward_table_id = 0;
    bool is_available = false;
    int special_story_id = 0;
    int score_reward_table_id = 0;
    RECORD_FIELDS(quest_id, quest_type, name_key, image_folder, image_file, effect_id, date_effect_id, date_from,
                  date_to, day_of_the_week_sum, ranking_reward_table_id, is_available, special_story_id,
                  score_reward_table_id)
};

using QuestList = std::vector<const QuestMaster*>;

using QuestMasterTable = MasterTable<QuestMaster>;

/// The lists hold only rows that are `is_available`.
class QuestMasterManager final : public MasterManager<QuestMasterManager, QuestMasterTable> {
public:
    const QuestMaster& Get(int questId) const { return FindOrDefault(&QuestMaster::quest_id, questId); }
    QuestList GetListFromType(std::string_view type) const;
    /// Those that are open, or were within the last minutes.
    QuestList GetAvailableDateQuestList(std::string_view type, int extraMinutes) const;
    QuestList GetAvailableDateNormalQuestList() const { return GetAvailableDateQuestList(QuestMaster::normal, 0); }
    QuestList GetAvailableDateHardQuestList(int extraMinutes) const {
        return GetAvailableDateQuestList(QuestMaster::hard, extraMinutes);
    }
    QuestList GetNotAvailableDateQuestList(std::string_view type) const;

    /// Now, for a quest without an end.
    DateTime GetEndDateTimeFromQuestId(int questId) const;
    /// The one that ended most recently, this year or last.
    const QuestMaster& GetLastHardQuestMaster() const;

    /// A day before each open one ends.
    std::vector<NotificationChannelData> GetHardQuestEndNotifactionList() const;
    /// As each of the next five begins.
    std::vector<NotificationChannelData> GetHardQuestStartNotifactionList() const;
};

/// One level of a quest. A hard quest has only level 1.
struct QuestLevelMaster {
    int quest_id = 0;
    int level = 0;
    /// Shown as the stage that the level suits.
    int disp_level = 0;
    int dungeon_id = 0;
    int reward_resource_table_id = 0;
    RECORD_FIELDS(quest_id, level, disp_level, dungeon_id, reward_resource_table_id)
};

using QuestLevelMasterTable = MasterTable<QuestLevelMaster>;

class QuestLevelMasterManager final : public MasterManager<QuestLevelMasterManager, QuestLevelMasterTable> {
public:
    using List = std::vector<const QuestLevelMaster*>;

    const QuestLevelMaster& Get(int questId, int level) const {
        return FindOrDefault(&QuestLevelMaster::quest_id, questId, &QuestLevelMaster::level, level);
    }
    List GetListFromQuestId(int questId) const { return Where(&QuestLevelMaster::quest_id, questId); }
    List GetCanChallengeList(int questId, int currentLevel) const {
        return Where(
            [=](const QuestLevelMaster& row) { return row.quest_id == questId && row.level <= currentLevel + 1; });
    }
};

/// A span of a quest's schedule of effects, in hours from the quest's start.
struct QuestDateEffectMaster {
    int date_effect_id = 0;
    int effect_id = 0;
    int date_from_offset_h = 0;
    int date_to_offset_h = 0;
    RECORD_FIELDS(date_effect_id, effect_id, date_from_offset_h, date_to_offset_h)
};

using QuestDateEffectMasterTable = MasterTable<QuestDateEffectMaster>;

class QuestDateEffectMasterManager final
    : public MasterManager<QuestDateEffectMasterManager, QuestDateEffectMasterTable> {
public:
    using Span = QuestDateEffectMaster;

    std::vector<const Span*> GetList(int dateEffectId) const { return Where(&Span::date_effect_id, dateEffectId); }
    /// Between spans, both give the row of no effect.
    const Span& GetCurrentDateEffect(const QuestMaster& quest) const;
    const Span& GetSpecificDateEffect(const QuestMaster& quest, DateTime moment) const;

    static bool IsAvailableDate(const QuestMaster& quest, const Span& span);
    static bool IsAvailableSpecificDate(const QuestMaster& quest, const Span& span, DateTime moment);
    static DateTime GetCurrentYearOffsetDateTime(std::string_view dateText, int hours);
    static std::string GetCurrentYearOffsetDateTimeDispString(std::string_view dateText, int hours);
};

/// What a quest's effect group does, a line for each effect.
std::string DescribeQuestEffects(int effectId);
