#pragma once

#include "app/panels/panel_manager.h"
#include "collection/mining/material_mining_master.h"
#include "engine/core/date_time.h"

class MaterialMiningPanel;

/// Mining: one trip at a time goes to a site, returns by the device's clock, and is paid when the panel next opens.
/// Everything about it lives in the save. The Labo is marked whenever no trip is under way.
class MaterialMiningManager final : public PanelManager<MaterialMiningManager, MaterialMiningPanel> {
public:
    MaterialMiningManager();

    // Sites, whose levels begin at 1.

    static int GetMiningLv(int miningId);
    static void IncrementMiningLv(int miningId);
    static const MaterialMiningLvTableMaster& CurrentLevel(const MaterialMiningMaster& site);
    static bool IsLvMax(const MaterialMiningMaster& site);

    // The trip.

    /// 0 when there is no trip.
    static int GetCurrentMiningId();
    static void SetCurrentMiningId(int miningId);
    static DateTime GetMiningReturnDate();
    static void SetMiningReturnDate(DateTime date);
    /// Whether this trip's video has been watched.
    static bool GetMiningVideoState();
    static void SetMiningVideoState(bool isUsed);

    /// True until the trip is paid, even once it has returned.
    static bool IsDuringMining() { return GetCurrentMiningId() != 0; }
    static bool IsEndMining() { return IsDuringMining() && GetMiningEndRemainSec() <= 0; }
    /// Negative once it has returned.
    static double GetMiningEndRemainSec();

    void StartMining(int miningId);
    /// Pays a trip that has returned, at the level that its site has by now.
    void CheckAndExecMiningResult();
    /// Offers a video, which brings the return forward once per trip.
    void ShortenByVideo();
    void UpdateButtonMarkState();

    void ShowMenuPanel() override;
    static void OnMaterialButtonClick();

    static void DebugForceEndMining();

private:
    void OnStart() override;
    void OnResume() override { UpdateButtonMarkState(); }
    void OnVideoEnd(bool isRewarded);

    TaskHandle nextMarkUpdate;
};
