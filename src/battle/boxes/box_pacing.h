#pragma once

#include <optional>
#include <string_view>

enum class AD_BOX_TYPE { VIDEO_NORMAL, VIDEO_SPECIAL, INTERSTITIAL, SHARE, NO_AD };

/// Says when the next reward box is due, and counts those on the field. Boxes come one at a time and never during a
/// boss fight; a wait that runs out meanwhile delivers as soon as it may. Each video box earns a free one, half a wait
/// later. The wait for a video box survives a restart.
class BoxPacing final {
public:
    struct Stage {
        bool isTimeBattle = false;
        bool isWaitingRevenge = false;
    };

    float videoPopIntervalSec = 240;
    static constexpr float interstitialBoxInterval = 120;

    /// Lets time pass, and gives the box that is due now, if any. The caller drops it and calls `Add`.
    std::optional<AD_BOX_TYPE> Advance(float seconds, Stage stage);

    void Add(AD_BOX_TYPE type);
    void Remove(AD_BOX_TYPE type, bool isTap);

    int GetAdBoxObjNum() const { return videoBoxObjNum + interstitialBoxObjNum + shareBoxObjNum + noAdBoxCount; }
    bool HasVideoBox() const { return videoBoxObjNum > 0; }
    bool CanPopNoAdBox() const { return hasNoadBoxStock && videoBoxTimer >= videoPopIntervalSec / 2; }

    /// "normal" and "special" are taken at their word. Anything else is left to chance, which gives a special box only
    /// when none was pressed within a day.
    static AD_BOX_TYPE ChooseVideoBox(std::string_view type);
    static bool IsShareBoxDue();

private:
    int& CountOf(AD_BOX_TYPE type);
    void AdvanceVideoTimer(float seconds);
    void SaveVideoTimer();

    int videoBoxObjNum = 0;
    int interstitialBoxObjNum = 0;
    int shareBoxObjNum = 0;
    int noAdBoxCount = 0;
    float videoBoxTimer = 0;
    /// Nothing until it was first read.
    std::optional<float> tempVideoBoxTimerSavedValue;
    float interstitialBoxTimer = 0;
    bool hasNoadBoxStock = false;
};
