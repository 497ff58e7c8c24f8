#pragma once

#include <functional>
#include <string_view>

class BigInt;
class VideoPrize;
struct VideoRewardMaster;

/// Draws the prize of a reward video or a free box, pays it there and then, and shows it on the wheel. All that is
/// left to the caller is to show it again as pickups, which pay nothing more.
class VideoRouletteManager final {
public:
    enum class RouletteType { Roulette, RouletteNoAd };
    using Callback = std::function<void(const VideoRewardMaster& row, const VideoPrize& paid)>;

    VideoRouletteManager() = delete;

    /// Calls back when the wheel closes. Until then the stage takes no taps, though the fight goes on.
    static void StartRoulette(RouletteType type, const BigInt& videoAdMoneyPerCoin, Callback callback);

    /// How many roulettes after a video were ever started.
    static int GetShowCount();
    static void IncrementShowCount();
    static std::string_view GetVideoShowCountSaveKey() { return "VIDEO_ROULETTE_SHOW_COUNT_SAVE_KEY"; }
};
