#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

class BigInt;

/// The number that leaps from a blow and rises. It belongs to the `ObjectPool`.
class DamageText final : public Label {
public:
    enum class Style { Normal, Critical, Servant };

    /// Shows the amount on the canvas, near that point of the world. `turn` counts the numbers shown.
    static void Show(Widget& canvas, const BigInt& amount, Style style, Vec2 point, unsigned turn);

    DamageText();

private:
    void SetNum(const BigInt& amount, Style style);
    void SetPos(Widget& canvas, Vec2 point);
    void Play();
    /// A newer number has come too near: this one fades out early, but rises on.
    void GiveWay();

    bool givingWay = false;
    Tween fade;
};
