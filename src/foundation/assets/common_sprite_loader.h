#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/sprite.h"
#include "foundation/wallet/game_money.h"

/// The icons of the currencies.
class CommonSpriteLoader final {
public:
    NAMED_MEMBER_ENUM(RESOURCE_TYPE, CRYSTAL, RELIC, GOD_JUICE, GOD_BALL, COIN, DUNGEON_PT);
    /// One picture serves both sizes.
    enum class SIZE_TYPE { SMALL, BIG };

    CommonSpriteLoader() = delete;

    static Sprite Load(RESOURCE_TYPE resourceType, SIZE_TYPE sizeType = SIZE_TYPE::SMALL);
    /// A currency without an icon of its own has the coin.
    static Sprite Load(GameMoney::TYPE gameMoneyType, SIZE_TYPE sizeType = SIZE_TYPE::SMALL);
};
