#pragma once

#include <functional>
#include <string_view>

#include "battle/boxes/box_pacing.h"
#include "battle/field/field_save.h"
#include "battle/field/pop_rules.h"
#include "engine/core/big_int.h"
#include "engine/scene/singleton_component.h"

namespace utility {
class Wiggler;
}

/// Puts everything onto the playfield: the balls that gather with time or come at a touch, the pickups that rewards are
/// paid in, and the reward boxes. What lies there is counted in the save, and put back at the next start.
///
/// It keeps to the dungeon that its scene was built for, even while the next one is already the current one.
class PopManager final : public SingletonComponent<PopManager> {
public:
    enum class REWARD_POP_OBJ_TYPE { COIN, RELIC, CRYSTAL };
    using POP_OBJ_DROP_TYPE = ::POP_OBJ_DROP_TYPE;

    /// Time and touches bring no more balls once so many counted things lie on the field.
    static constexpr int MAX_POP_COUNT = 80;
    static constexpr int INIT_NORMAL_BALL_POP_COUNT = 60;
    static constexpr int INIT_CRITICAL_BALL_POP_COUNT = 0;

    // Balls. These two know no limit.

    void PopNormalBall(int count);
    void PopCriticalBall(int count);
    /// Each converts that percentage, and at least one.
    void ChangeBallToCriticalBall(int per);
    void ChangeCoinToCriticalBall(int per);

    // Pickups. Without a position they burst out of the enemy. Only coins have a `moneyPerCoin`.

    void PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, const BigInt& moneyPerCoin = {});
    void PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, Vec2 popPos, const BigInt& moneyPerCoin = {});
    void PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, Vec2 popPos, POP_OBJ_DROP_TYPE dropType,
                      const BigInt& moneyPerCoin);
    void PopRewardObjMaterial(int materialId, int count);
    void PopRewardObjMaterial(int materialId, int count, Vec2 popPos,
                              POP_OBJ_DROP_TYPE dropType = POP_OBJ_DROP_TYPE::REPLACE);
    void PopMaterialObj(int materialId, int count) { PopRewardObjMaterial(materialId, count); }
    /// Collect, one a frame, the coins or all the other pickups. The last are still in flight at the end.
    Routine ForceTapALlCoinObj(std::function<void()> callback = {});
    Routine ForceTapAllTapObj(std::function<void()> callback = {});

    // Reward boxes. A video box's type is "normal", "special" or "random".

    void ForcePopVideoBox(std::string_view type);
    void PopVideoBoxIfNotExist(std::string_view type);
    void PopInterstitialBox();
    void ForcePopShareBox();
    /// At most once a day.
    void CheckAndPopShareBox();
    bool CanPopNoAdBox() const { return boxes.CanPopNoAdBox(); }
    void PopNoAdBox();
    int GetAdBoxObjNum() const { return boxes.GetAdBoxObjNum(); }
    /// A box has left the field, pressed or not.
    void MinusAdBoxObjNum(AD_BOX_TYPE type, bool isTap) { boxes.Remove(type, isTap); }

    // The saved counts.

    int GetAlreadyPopObjCountSum() const { return save.GetAlreadyPopObjCountSum(); }
    int GetAlreadyPopCount(std::string_view tag) const { return save.GetAlreadyPopCount(tag); }
    void minusAlreadyPopObjCount(std::string_view tag, int minusNum);
    double GetRemainSecToBallFull() const;
    /// Empties a dungeon's saved field, so that its next visit is a first one.
    static void ResetAllPopData(int dungeonId) { FieldSave(dungeonId).Reset(); }
    /// For the current dungeon.
    static void ForceSetInitFlag(bool flag) { FieldSave().SetPopInitFlag(flag); }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnResume() override { isResumed = true; }

    void OnSystemDisableDataUpdate();
    void RebuildField();
    void AccrueBalls(Vec2 point, POP_OBJ_DROP_TYPE dropType);
    void FollowFinger();
    void PopBall();
    void PopRandomBalls(int count, Vec2 point, POP_OBJ_DROP_TYPE dropType);
    void PopCounted(std::string_view tag, int count, Vec2 point, POP_OBJ_DROP_TYPE dropType);
    void ChangeTagObjToCriticalBall(std::string_view tag, int per);
    Routine ForceTap(bool coins, std::function<void()> callback);
    void PaceBoxes();
    void PopBox(AD_BOX_TYPE type);

    FieldSave save;
    BoxPacing boxes;
    Handle<utility::Wiggler> tapShake;
    float tapHoldTime = 0;
    float tapHoldPopInterval = 0.2f;
    bool isResumed = false;
    bool isCanPopBallCritical = false;
    bool isCanPopVideoBox = false;
    /// Quests, bounties and tournaments have no boxes of their own.
    bool isOrdinaryBattle = true;
    bool isCheckPopObjMinSpDialog = false;
};
