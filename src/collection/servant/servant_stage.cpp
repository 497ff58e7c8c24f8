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

// Left and right by turns, so that a small deck looks balanced too. They keep to the sides: the middle is the
// monster's, and the numbers of the blows rise there. A full deck stands three deep on the left and four on the right,
// where no button of the battle stands in the way: on the left the figures keep below the offers' buttons and inside
// the screen, so they stand low and close.
constexpr StandPlace standPlaces[ServantDeck::frameCount] = {
    {{-1.75f, -1.3f}, 30}, {{1.75f, -1.3f}, 30},  {{-2.5f, -1.28f}, 10}, {{2.55f, -0.6f}, 10},
    {{-2.15f, -1.5f}, 40}, {{2.65f, -1.55f}, 40}, {{1.85f, -0.35f}, 5},
};
/// The figures are drawn a little smaller than in the menus, so that seven of them leave the monster in sight.
constexpr float unitScale = 0.85f;
constexpr Vec2 standSize = Vec2{0.95f, 0.26f} * unitScale;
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
    unit.scale = Vec2(unitScale);
    unit.BodySetUp(place.position.x > attackTarget.x);
    unit.SetSortingLayer(layers::stage_character_mid, place.order);
    unit.InitEffect();
    unit.SetTargetObj(attackTarget);
    unit.SetIndex(static_cast<int>(frame));
}
