#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ads/ad_type.h"
#include "engine/core/named_enum.h"
#include "engine/core/seconds.h"
#include "platform/analytics.h"

class BigInt;

/// What the game server is told about a player's collection.
struct PlaySummary {
    std::vector<int> servants;
    std::vector<int> artifacts;
    int maxStage = 0;
    std::vector<int> servantDeck;
    std::vector<int> artifactDeck;
};

/// Reports how the game is played: named events, the two funnels of new installs, and the play summary. Nothing waits
/// for an answer.
class AnalyticsManager final {
public:
    enum class FunnelEventType { StageClear, MissionClear };
    NAMED_MEMBER_ENUM(OrderKind, Daily, Beginner, Event, Achieve, Collabo);

    static constexpr std::string_view PREVIOUS_KPI_HASH_KEY = "PREVIOUS_KPI_HASH";

    AnalyticsManager() = delete;

    static void SendEvent(std::string eventName, platform::Analytics::Parameters parameters = {});
    static void SendEvent(std::string eventName, std::string key, std::string value);

    static void SendShowAdEvent(std::string type) { SendEvent("show_video_ad", "type", std::move(type)); }
    static void SendShareSnsEvent(std::string type) { SendEvent("share_sns", "type", std::move(type)); }
    static void SendGachaEvent(int gachaId) { SendNumbered("gacha", gachaId); }
    static void SendPurchaseCreditGacha(int gachaId) { SendNumbered("purchase_credit_gacha", gachaId); }
    static void SendStartHardQuest(int questId) { SendNumbered("hard_quest", questId); }
    static void SendStartBountyQuest(int bountyId) { SendNumbered("bounty_stage", bountyId); }
    static void SendInterstitialAdFailed(AdType target) { SendAboutSource("interstitial_failed", target); }
    static void SendRewardedAdFallback(AdType target) { SendAboutSource("rewarded_ad_fallback", target); }
    static void SendRewardedAdOutOfStock(AdType target) { SendAboutSource("rewarded_ad_out_of_stock", target); }
    static void SendUseVirtualCurrencyEvent(const BigInt& count);
    /// Sends nothing for the first prestige.
    static void SendRestartStage(bool isDouble, Seconds sincePreviousPrestage);

    /// Enters this install in both funnels; for when it gets a new user id.
    static void InitializeFunnelEventSettings();
    static bool GetFunnelEventFlag(FunnelEventType type);
    /// Sends a best stage or a beginner mission's id, if it is a milestone.
    static void SendFunnelEvent(FunnelEventType type, int value);

    /// Passes a cleared order on to attribution.
    static void SendOrderClearEvent(OrderKind orderKind, int id);

    /// Uploads the summary when it differs from the last one that was tried.
    static void SendUserLog();
    static void SendUserLog(const PlaySummary& summary);
    static std::string ComputeHash(std::string_view text);

private:
    static void SendNumbered(std::string_view eventName, int id);
    static void SendAboutSource(std::string eventName, AdType target);
};
