#pragma once

/// Schedules anew every reminder that should reach a player who leaves now. `nextStoryPlayStage` is 0 when no story
/// lies ahead.
void RegistLocalNotification(int nextStoryPlayStage);
