#pragma once

#include "foundation/layers.h"

/// Where things are on the playfield, in world units, and the order in which they are drawn.
namespace field {

inline constexpr Vec2 gravity{0, -20};
/// What holds the pile. It is open at the top, far above the screen.
inline constexpr Rect basin{{-3.2f, -2.75f}, {3.2f, 30}};

/// A touch within this calls up new balls.
inline constexpr Rect popArea{{-3.2f, -2.6f}, {3.2f, 2.4f}};
/// A touch between these heights collects what it meets.
inline constexpr float collectBottom = -2.6f;
inline constexpr float collectTop = 1;

/// Behind the header, so that balls and boxes fall into sight.
inline constexpr Vec2 defaultPopPos{0, 5.3f};
inline constexpr Vec2 restorePopPos{0, -0.4f};
inline constexpr Vec2 enemyDropPopPos{0, 1.4f};
inline constexpr Vec2 ballTargetPos{0, 1.3f};

inline constexpr Sorting landedSorting{layers::stage_bg, 100};
inline constexpr Sorting pileSorting{layers::stage_character_effect, -30};
inline constexpr Sorting boxSorting{layers::stage_character_effect, -20};
inline constexpr Sorting effectSorting{layers::stage_character_effect, 0};
inline constexpr Sorting flightSorting{layers::stage_character_effect, 10};
/// Over the header, whose counters pickups fly to while no menu is open.
inline constexpr Sorting counterSorting{layers::popup_ui, -100};
/// Under the menus of the bar and over the battle's own gauges: where pickups fly while a menu covers the field.
inline constexpr Sorting underTheMenusSorting{layers::menu_ui, -1};

} // namespace field
