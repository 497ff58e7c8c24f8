#include "foundation/assets/common_sprite_loader.h"

#include "engine/core/text.h"
#include "foundation/assets/sprite_loader.h"

Sprite CommonSpriteLoader::Load(RESOURCE_TYPE resourceType, SIZE_TYPE) {
    return SpriteLoader::LoadResourceIcon("icon_" + text::ToLower(EnumName(resourceType)) + "_l");
}
