#pragma once

#include <functional>
#include <string>

#include "app/dialogs/menu_dialog.h"

struct BountyUserMasterData;
class BigInt;

/// A wanted enemy's likeness on a sheet of paper, with the points on its head.
class WantedPoster final : public Chainable<WantedPoster, Widget> {
public:
    /// A `zoom` of 1 suits a row of a list.
    WantedPoster(const BountyUserMasterData& enemy, float zoom);

    /// A servant's portrait, or a boss's picture. It is empty for a boss that is a figure, which sits for the poster
    /// itself.
    static Sprite GetEnemySprite(const BountyUserMasterData& enemy);

    void HideScore();
    /// Slams the stamp of its defeat across it.
    void Stamp();

private:
    Handle<Label> scoreText;
};

/// Holds up one poster: of an enemy who is newly wanted, has been caught, or has got away. Whichever way it is closed,
/// the callback runs.
class BountyEnemyMenuDialog final : public MenuDialog {
public:
    using Closed = std::function<void()>;

    static BountyEnemyMenuDialog& CreateInstance() { return Spawn<BountyEnemyMenuDialog>(); }

    void ShowAppearMode(const BountyUserMasterData& enemy, Closed callback);
    void ShowDefeatMode(const BountyUserMasterData& enemy, Closed callback);
    void ShowDamageMode(const BountyUserMasterData& enemy, const BigInt& beforeHp, const BigInt& damage,
                        Closed callback);
    /// The poster and the name alone.
    void Show(const BountyUserMasterData& enemy, Closed callback);

private:
    Handle<WantedPoster> poster;
};
