#include "collection/servant/servant_stage.h"

#include "battle/field/field_layout.h"
#include "battle/status/status_manager.h"
#include "battle/units/servant.h"
#include "collection/servant/servant_roster.h"
#include "engine/render/sprite_node.h"

namespace {

struct StandPlace {
    Vec2 position;
    /// The nearer, the higher; a unit's mark takes the order above its own.
    int order;
};

// Left and right by turns, so that a small deck looks balanced too.
constexpr StandPlace standPlaces[ServantDeck::frameCount] = {
    {{-1.4f, -1.2f}, 30}, {{1.4f, -1.2f}, 30}, {{-2.1f, -0.2f}, 10}, {{2.1f, -0.2f}, 10},
    {{-2.6f, -1.1f}, 20}, {{2.6f, -1.1f}, 20}, {{0, -1.45f}, 40},
};
constexpr Vec2 standSize{0.95f, 0.26f};
constexpr Vec2 attackTarget = field::ballTargetPos;

} // namespace

ServantStage::ServantStage() {
    for (std::size_t frame = 0; frame < servantStands.size(); ++frame) {
        SpriteNode& stand = Create<SpriteNode>("Sprite/ui/shadow");
        stand.position = standPlaces[frame].position;
        stand.scale = standSize / stand.Size();
        stand.sorting = Sorting{layers::stage_character_mid};
        stand.SetActive(false);
        servantStands[frame] = stand;
    }
}

void ServantStage::Place(std::vector<int> ids) {
    ids.resize(servantObjList.size());
    StatusManager::Instance().SetServantInDeckIdList(ids);
    // All leave before any comes: effects go by servant, so an old unit would take away those of its new self.
    for (std::size_t frame = 0; frame < ids.size(); ++frame) {
        if (UnitAt(frame) && UnitAt(frame)->GetMasterData().servant_id != ids[frame]) Remove(frame);
    }
    for (std::size_t frame = 0; frame < ids.size(); ++frame) {
        if (ids[frame] == 0) continue;
        if (Servant* unit = UnitAt(frame)) {
            unit->SetData(ServantRoster::GetUserServant(ids[frame]));
            unit->InitEffect();
        } else {
            Bring(frame, ServantRoster::GetUserServant(ids[frame]));
        }
    }
}

void ServantStage::ExecAllServantAttack() {
    for (const Handle<Servant>& unit : servantObjList) {
        if (unit) unit->ExecForceAttack();
    }
}

void ServantStage::Remove(std::size_t frame) {
    std::exchange(servantObjList[frame], nullptr)->RemoveFromStage();
    servantStands[frame]->SetActive(false);
}

void ServantStage::Bring(std::size_t frame, UserServantData servant) {
    const StandPlace& place = standPlaces[frame];
    servantStands[frame]->SetActive(true);
    Servant& unit = Create<Servant>(std::move(servant));
    servantObjList[frame] = unit;
    unit.position = place.position;
    unit.BodySetUp(place.position.x > attackTarget.x);
    unit.SetSortingLayer(layers::stage_character_mid, place.order);
    unit.InitEffect();
    unit.SetTargetObj(attackTarget);
    unit.SetIndex(static_cast<int>(frame));
}
