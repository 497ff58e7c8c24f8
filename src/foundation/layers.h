#pragma once

#include "engine/scene/node.h"

/// The game's sorting layers, from back to front. Whatever lies inside a canvas, figures and particles included, is
/// drawn with that canvas and needs no layer of its own.
namespace layers {

inline constexpr SortingLayer stage_bg{1};
inline constexpr SortingLayer stage_enemy{2};
inline constexpr SortingLayer stage_character_mid{3};
/// Balls, pickups, shots and the effects of the fight.
inline constexpr SortingLayer stage_character_effect{4};
/// The battle's own gauges and buttons, and the first canvas of any other scene.
inline constexpr SortingLayer stage_ui{5};
/// The menu panels; above them, the header and the menu bar.
inline constexpr SortingLayer menu_ui{6};
/// Panels that open over the menus, and full-screen overlays.
inline constexpr SortingLayer popup_ui{7};
/// Dialogs and whatever stacks with them, ordered by `MenuDialog::IncrementAndGetMaxSortingOrder`.
inline constexpr SortingLayer dialog_ui{8};
/// Toasts, fades and sparkles over everything else of the game.
inline constexpr SortingLayer ui_effect{9};

} // namespace layers
