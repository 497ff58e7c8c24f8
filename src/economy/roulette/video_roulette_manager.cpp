/*
 * Draws a row, pays it, and only then starts the wheel, which merely shows what is already
 * settled. The stage hold taken at the start is released when the wheel closes, after the caller's
 * callback.
 */
#include "economy/roulette/video_roulette_manager.h"

#include "battle/boxes/video_prize.h"
#include "battle/clock/stage_pause.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/roulette/video_reward_roulette_canvas.h"
#include "engine/core/random.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr const char* pauseReason = "VIDEO_ROULETTE_MENU";
constexpr int randomItemChoices = 4;

} // namespace

void VideoRouletteManager::StartRoulette(RouletteType type, const BigInt& videoAdMoneyPerCoin, Callback callback) {
    StagePause::Hold(pauseReason, StagePause::stageTaps);
    const bool followsVideo = type == RouletteType::Roulette;
    // Counted before the draw, so the first video roulette is run 1 and can match a force_time of
    // 1. The free one passes run 0, which forces nothing, and leaves the count alone.
    if (followsVideo) IncrementShowCount();

    const VideoRewardMasterManager& table = VideoRewardMasterManager::Instance();
    const std::string_view videoType = followsVideo ? "roulette" : "roulette_no_ad";
    const VideoRewardMaster& row = table.GetRandomResult(videoType, followsVideo ? GetShowCount() : 0);
    // One index serves both the payment and the wheel, so both settle on the same random item.
    const int randomItemIndex = Random::Instance().Range(0, randomItemChoices);
    // Paid as it is drawn, so that quitting during the spin or the show that follows loses nothing.
    const VideoPrize prize = VideoPrize::OfRoulette(row, videoAdMoneyPerCoin, randomItemIndex);
    prize.Pay();

    auto& wheel = Spawn<VideoRewardRouletteCanvas>();
    wheel.SetData(table.Get(videoType), videoAdMoneyPerCoin, randomItemIndex);
    // The row and the prize are captured as copies, since the closure runs long after this
    // function has returned.
    wheel.StartAnimation(row.id, [row, prize, callback = std::move(callback)] {
        if (callback) callback(row, prize);
        StagePause::Release(pauseReason);
    });
}

int VideoRouletteManager::GetShowCount() {
    return SaveWrapper::GetInt(GetVideoShowCountSaveKey());
}

void VideoRouletteManager::IncrementShowCount() {
    SaveWrapper::IncrementInt(GetVideoShowCountSaveKey());
}
