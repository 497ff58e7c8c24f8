#include "battle/stage/push_schedule.h"

void RegistLocalNotification(int) {
    // TODO(battle): schedule the reminders.
}
