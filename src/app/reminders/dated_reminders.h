#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/reminders/notification_channel_data.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/master/text.h"
#include "foundation/time/date_util.h"

/// Reminders of the table rows that are on for a limited time. A row's name, the text of its `title_key` or
/// `name_key`, is put into the text of `textKey`.
struct DatedReminders {
    static constexpr std::size_t mostStarts = 5;

    template <DatedRow Row>
    std::vector<NotificationChannelData> BeforeEnds(const std::vector<const Row*>& open) const {
        std::vector<NotificationChannelData> reminders;
        for (const Row* row : open) {
            const Seconds delay = DateUtil::GetCurrentYearDateTime(row->date_to) - Clock::Instance().Now() - endWarning;
            if (delay > 0s) reminders.push_back(Of(*row, delay));
        }
        return reminders;
    }

    /// The nearest starts of this year.
    template <DatedRow Row>
    std::vector<NotificationChannelData> AtStarts(const std::vector<const Row*>& closed) const {
        std::vector<NotificationChannelData> reminders;
        for (const Row* row : closed) {
            DateTime start = DateUtil::GetCurrentYearDateTime(row->date_from);
            if (start.Hour() == 0) start += midnightToMorning;
            const Seconds delay = start - Clock::Instance().Now();
            if (delay >= 0s) reminders.push_back(Of(*row, delay));
        }
        std::ranges::stable_sort(reminders, {}, &NotificationChannelData::ScheduledTimeSec);
        while (reminders.size() > mostStarts) reminders.pop_back();
        return reminders;
    }

    NotificationChannelData Of(const DatedRow auto& row, Seconds delay) const {
        if constexpr (requires { row.title_key; }) {
            return {type, SaturateToInt(delay.count()), Text(textKey, Text(row.title_key))};
        } else {
            return {type, SaturateToInt(delay.count()), Text(textKey, Text(row.name_key))};
        }
    }

    NotificationChannelData::NotificationType type;
    std::string_view textKey;
    /// How long before an end its reminder comes.
    Seconds endWarning = 12h;
    /// How long the reminder of a start in the hour after midnight waits.
    Seconds midnightToMorning = 7h;
};
