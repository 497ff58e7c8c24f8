/*
 * Turns a held or fresh touch into taps on field objects, and floats the amounts that pickups
 * give. Each frame, Update drops touches that are over the UI, come while the stage takes no taps,
 * or lie outside the collecting band; what is left is looked up by layer in the physics world. The
 * amount texts come from the object pool and are placed on a canvas made in OnCreate, which
 * therefore has to run before the first text is shown.
 */
#include "battle/field/tap_obj_manager.h"

#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/stage_header.h"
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

GameMoney::TYPE CurrencyOf(POP_OBJ_TYPE type) {
    switch (type) {
    case POP_OBJ_TYPE::COIN: return GameMoney::TYPE::MONEY;
    case POP_OBJ_TYPE::RELIC: return GameMoney::TYPE::RELIC;
    case POP_OBJ_TYPE::CRYSTAL: return GameMoney::TYPE::IAP_ITEM;
    default: return GameMoney::TYPE::NONE;
    }
}

// Taps the first hit alone, so a pile under the finger is collected one object per frame.
void TapObjectAt(Vec2 point, std::string_view layer) {
    const std::vector<Node*> hits = Physics::Instance().QueryPoint(point, layer, fingerRadius);
    if (TapObjBase* nearest = hits.empty() ? nullptr : hits.front()->Get<TapObjBase>()) nearest->Tap();
}

} // namespace

Vec2 TapObjManager::GetTargetPos(POP_OBJ_TYPE type) {
    return GlobalMenuManager::Instance().Header().CounterPosition(CurrencyOf(type));
}

void TapObjManager::DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, int value) {
    if (!BatteryMode::IsLow()) DispPopObjGetNumText(type, position, std::to_string(value));
}

// Big amounts are shortened for display, while the int overload prints plain digits.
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
    // The sweep above runs in every held frame; this one needs the frame of the press itself, so
    // sliding onto a box does not open it.
    if (input.WasPressed() && PopManager::Instance().GetAdBoxObjNum() > 0) TapObjectAt(tapPos, TapObjBase::pressLayer);
}
