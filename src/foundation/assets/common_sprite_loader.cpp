/*
 * Derives an icon's file name from the enumerator's name, so that COIN becomes "icon_coin_l" for
 * either size.
 */
#include "foundation/assets/common_sprite_loader.h"

#include "engine/core/text.h"
#include "foundation/assets/sprite_loader.h"

Sprite CommonSpriteLoader::Load(RESOURCE_TYPE resourceType, SIZE_TYPE) {
    return SpriteLoader::LoadResourceIcon("icon_" + text::ToLower(EnumName(resourceType)) + "_l");
}

Sprite CommonSpriteLoader::Load(GameMoney::TYPE gameMoneyType, SIZE_TYPE sizeType) {
    // `RESOURCE_TYPE` has no IAP_ITEM, so without this line it would get the coin.
    if (gameMoneyType == GameMoney::TYPE::IAP_ITEM) return Load(RESOURCE_TYPE::CRYSTAL, sizeType);
    return Load(ParseEnum<RESOURCE_TYPE>(EnumName(gameMoneyType)).value_or(RESOURCE_TYPE::COIN), sizeType);
}
