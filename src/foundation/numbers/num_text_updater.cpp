/*
 * Drives the counting labels frame by frame: UpdateNum sets a target, and Update shows each step
 * through SetNum until the count ends.
 */
#include "foundation/numbers/num_text_updater.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "foundation/numbers/num_string_converter.h"

void NumTextUpdater::SetNum(BigInt number) {
    // Kept so that the next UpdateNum starts from the number now shown, even in the middle of a
    // count.
    value = std::move(number);
    ShowNumber(NumStringConverter::NumConvertToDispString(value));
}

void NumTextUpdater::Update() {
    if (!count.IsEnd()) SetNum(count.Advance());
}

void NumTextUpdaterFloat::UpdateNum(float target, Seconds length) {
    from = value;
    to = target;
    duration = length;
    timer = 0s;
    isEnd = false;
}

void NumTextUpdaterFloat::SetNum(float number) {
    value = number;
    ShowNumber(FloatText(value));
}

void NumTextUpdaterFloat::Update() {
    if (isEnd) return;
    timer += Seconds(Time::Delta());
    isEnd = timer >= duration;
    // The last frame shows the target exactly. A duration of zero ends the count at once, so it is
    // never divided by.
    SetNum(isEnd ? to : std::lerp(from, to, static_cast<float>(timer / duration)));
}
