#include "battle/field/tap_obj_manager.h"

#include "battle/clock/stage_state_manager.h"
#include "battle/field/field_layout.h"
#include "battle/field/object_pool.h"
#include "battle/field/pop_manager.h"
#include "battle/field/pop_obj_get_num_text.h"
#include "battle/field/tap_obj_base.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "foundation/device/battery_mode.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

/// A finger is no point: without this, a sweep would slip through the gaps of the pile.
constexpr float fingerRadius = 0.14f;
/// For a pickup whose counter is not on the screen.
constexpr Vec2 headerMiddle{0, 5.25f};

void TapObjectAt(Vec2 point, std::string_view layer) {
    const std::vector<Node*> hits = Physics::Instance().QueryPoint(point, layer, fingerRadius);
    if (TapObjBase* nearest = hits.empty() ? nullptr : hits.front()->Get<TapObjBase>()) nearest->Tap();
}

} // namespace

Vec2 TapObjManager::GetTargetPos(POP_OBJ_TYPE type) const {
    const auto marker = markers.find(type);
    return marker != markers.end() && marker->second ? marker->second->WorldPosition() : headerMiddle;
}

void TapObjManager::DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, int value) {
    if (!BatteryMode::IsLow()) DispPopObjGetNumText(type, position, std::to_string(value));
}

void TapObjManager::DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, const BigInt& value) {
    if (!BatteryMode::IsLow()) DispPopObjGetNumText(type, position, NumStringConverter::NumConvertToDispString(value));
}

void TapObjManager::DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, const std::string& value) {
    auto& text = ObjectPool::Instance().GetGameObject<PopObjGetNumText>();
    text.SetString("+" + value);
    text.SetType(type);
    text.SetPos(*textCanvas, position);
}

void TapObjManager::OnCreate() {
    textCanvas = Spawn<Canvas>(field::flightSorting);
}

void TapObjManager::Update() {
    const Input& input = Input::Instance();
    if (!input.IsHeld() || input.IsPointerOverUi()) return;
    if (!StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_OBJ_TAP)) return;
    const Vec2 tapPos = input.WorldPosition();
    if (tapPos.y > field::collectTop || tapPos.y < field::collectBottom) return;

    TapObjectAt(tapPos, TapObjBase::sweepLayer);
    if (input.WasPressed() && PopManager::Instance().GetAdBoxObjNum() > 0) TapObjectAt(tapPos, TapObjBase::pressLayer);
}
