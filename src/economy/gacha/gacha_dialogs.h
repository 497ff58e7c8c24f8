#pragma once

#include "app/dialogs/menu_dialog.h"

struct GachaMaster;

/// Everything that a gacha holds: the pickups first, then the rarest.
class GachaContentsMenuDialog final : public MenuDialog {
public:
    GachaContentsMenuDialog() : MenuDialog(SIZE::LARGE) {}
    static GachaContentsMenuDialog& CreateInstance() { return Spawn<GachaContentsMenuDialog>(); }
    void Show(const GachaMaster& gacha);
};

/// The chance of each kind and rarity, in an ordinary pull and at each level with a guarantee.
class GachaProvideRateMenuDialog final : public MenuDialog {
public:
    GachaProvideRateMenuDialog() : MenuDialog(SIZE::LARGE) {}
    static GachaProvideRateMenuDialog& CreateInstance() { return Spawn<GachaProvideRateMenuDialog>(); }
    void Show(const GachaMaster& gacha);
};

/// What each level of a gacha guarantees.
class GachaLvDetailMenuDialog final : public MenuDialog {
public:
    GachaLvDetailMenuDialog() : MenuDialog(SIZE::LARGE) {}
    static GachaLvDetailMenuDialog& CreateInstance() { return Spawn<GachaLvDetailMenuDialog>(); }
    void Show(int gachaLvId);
};
