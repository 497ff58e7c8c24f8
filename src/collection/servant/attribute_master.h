#pragma once

#include <string>
#include <vector>

#include "foundation/assets/sprite_loader.h"
#include "foundation/master/master_manager.h"
#include "foundation/master/text.h"

/// The name and icon of an attribute, a battle type or a tag.
struct AttributeMaster {
    NAMED_MEMBER_ENUM(TYPE, ATTRIBUTE, BATTLE_TYPE, TAG);

    TYPE type = TYPE::ATTRIBUTE;
    int id = 0;
    std::string name_key;
    std::string icon_sprite;
    RECORD_FIELDS(type, id, name_key, icon_sprite)
};

using AttributeMasterTable = MasterTable<AttributeMaster>;

class AttributeMasterManager final : public MasterManager<AttributeMasterManager, AttributeMasterTable> {
public:
    using TYPE = AttributeMaster::TYPE;

    const AttributeMaster& Get(TYPE type, int id) const {
        return FindOrFirst(&AttributeMaster::type, type, &AttributeMaster::id, id);
    }
    std::vector<const AttributeMaster*> GetList(TYPE type) const { return Where(&AttributeMaster::type, type); }
    std::string GetNameString(TYPE type, int id) const { return Text(Get(type, id).name_key); }
    std::string GetShortNameString(TYPE type, int id) const { return Text(Get(type, id).name_key + "_SHORT"); }
    Sprite GetSprite(TYPE type, int id) const { return SpriteLoader::LoadAttribute(Get(type, id).icon_sprite); }
};
