#pragma once

#include <optional>
#include <vector>

#include "battle/field/pop_obj_kinds.h"
#include "engine/core/big_int.h"
#include "engine/core/geometry.h"

struct VideoRewardMaster;

/// The prize of a watched video, a reward box or a share. It is the player's from the moment it is drawn: `Pay` puts
/// it into the wallets, and so into the save, at once, and the pickups that `Drop` leaves after the wheel and the box
/// have had their show only stand for it. So a quit at any moment in between neither loses it nor pays it again.
class VideoPrize final {
public:
    /// A wheel's row: its coins, each worth `moneyPerCoin`, and its extras, where a random item holds what the wheel
    /// showed for `randomItemIndex`.
    static VideoPrize OfRoulette(const VideoRewardMaster& row, const BigInt& moneyPerCoin, int randomItemIndex);
    /// The crystals or the relics of a "stage" row.
    static VideoPrize OfSpecial(const VideoRewardMaster& row);

    VideoPrize& SetCoins(int count, const BigInt& worthEach);
    VideoPrize& AddRelics(int count) { return AddTreasure({POP_OBJ_TYPE::RELIC, count}); }
    VideoPrize& AddCrystals(int count) { return AddTreasure({POP_OBJ_TYPE::CRYSTAL, count}); }
    VideoPrize& AddMaterial(int materialId, int count) {
        return AddTreasure({POP_OBJ_TYPE::MATERIAL, count, materialId});
    }

    void Pay() const;
    /// At `place`, or out of the enemy without one; what a random item holds appears at `itemPlace`.
    void Drop(std::optional<Vec2> place, Vec2 itemPlace) const;
    void Drop(Vec2 place) const { Drop(place, place); }

private:
    struct Treasure {
        POP_OBJ_TYPE type = POP_OBJ_TYPE::RELIC;
        int count = 0;
        int materialId = 0;
        bool isFromItem = false;
    };

    VideoPrize& AddTreasure(Treasure treasure);

    int coins = 0;
    BigInt moneyPerCoin;
    std::vector<Treasure> treasures;
};
