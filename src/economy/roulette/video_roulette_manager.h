#pragma once

#include <functional>
#include <string_view>

class BigInt;
struct VideoRewardMaster;

/// Draws the prize of a reward video or a free box, and shows it on the wheel. Paying it is up to the caller.
class VideoRouletteManager final {
public:
    enum class RouletteType { Roulette, RouletteNoAd };
    /// `randomItemIndex` is the content that the wheel showed for any random item among the extras.
    using Callback = std::function<void(const VideoRewardMaster& row, int randomItemIndex)>;

    VideoRouletteManager() = delete;

    /// Calls back when the wheel closes. Until then the stage takes no taps, though the fight goes on.
    static void StartRoulette(RouletteType type, const BigInt& videoAdMoneyPerCoin, Callback callback);

    /// How many roulettes after a video were ever started.
    static int GetShowCount();
    static void IncrementShowCount();
    static std::string_view GetVideoShowCountSaveKey() { return "VIDEO_ROULETTE_SHOW_COUNT_SAVE_KEY"; }
};
