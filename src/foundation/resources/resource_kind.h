#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "foundation/wallet/game_money.h"

/// One thing that a bundle can hold, such as crystals or servant 7: how it is granted, spent and shown. This is the
/// only place that knows the types apart. Whatever does not apply to a type keeps its default, which does nothing.
struct ResourceKind {
    /// How a count is written.
    enum class Counting { Unknown, Single, Digits, Abbreviated };

    /// "SERVANT", "ARTIFACT", "MATERIAL", "TITLE", "STAMP", "CRYSTAL", "RELIC", "GOD_BALL", "GOD_JUICE", "DUNGEON_PT"
    /// or "VIP_PT". Any other type gives the defaults.
    static ResourceKind Of(std::string_view type, int id);

    bool IsKnown() const { return counting != Counting::Unknown; }
    bool IsCurrency() const { return counting == Counting::Abbreviated; }
    std::string CountText(const BigInt& count) const;

    Counting counting = Counting::Unknown;

    std::function<void(int count)> grant = [](int) {};
    /// Refuses when too few are held.
    std::function<void(int count)> spend = [](int) {};
    /// How many there are to spend.
    std::function<BigInt()> held = [] { return BigInt(); };

    std::function<Sprite()> icon = [] { return Sprite(); };
    /// Drawn under and over a portrait.
    std::function<Sprite()> backdrop = icon;
    std::function<Sprite()> frame = icon;
    std::function<std::string()> name = [] { return std::string(); };
    std::function<std::string()> description = name;
    /// Opens a dialog of its own in place of the tips; empty when it has none.
    std::function<void()> showDetail;
};
