#pragma once

#include <memory>

#include "engine/scene/node.h"

class Figure;
struct ServantMaster;
struct UserServantData;

/// A servant's figure. On the stage it attacks by the stage's clock and lends the battle its effects, unless the move
/// rules freeze it. In view mode it is only for show, and leaves the battle alone:
///
///     showcase.Show(Servant::ForDisplay(record)).PlayAnimation();
class Servant final : public Node {
public:
    explicit Servant(UserServantData record);
    /// A loose figure in view mode, for a `Showcase`.
    static Servant& ForDisplay(UserServantData record);

    /// Builds the body, facing right unless flipped.
    void BodySetUp(bool flip);
    /// Another record of the same servant.
    void SetData(UserServantData record);
    const ServantMaster& GetMasterData() const;
    void SetViewMode() { isViewMode = true; }
    void SetSortingLayer(SortingLayer layer, int order) { sorting = Sorting{layer, order}; }

    void PlayAnimation();
    void SetSmileAnimator(bool on);

    /// Registers the record's effects, in place of the earlier ones.
    void InitEffect();
    /// Gives the timer a head start by the frame's number, so that a deck does not attack all at once.
    void SetIndex(int frameNo);
    /// Aims at the side of the target that faces it.
    void SetTargetObj(Vec2 target);
    /// It attacks within a tenth of a second.
    void ExecForceAttack();
    bool IsCantMove() const { return isCantMove; }
    /// Withdraws its effects and destroys it.
    void RemoveFromStage();

private:
    void Update() override;

    void UpdateTempInterval();
    void Attack();
    void Shoot();
    void SetCantMoveState(bool on);
    void ShowCantMoveServantMark();
    void RemoveCantMoveServantMark();
    void RegisterEffects(bool inForce) const;

    /// Shared with its shots, which may land after it has left.
    std::shared_ptr<const UserServantData> userServantData;
    Handle<Figure> body;
    Handle<Node> cantMoveMark;
    Vec2 targetPos{0, 0};
    /// Stage seconds towards the next attack, and how many it takes.
    float timer = 0;
    float tempInterval = 0;
    Seconds tempIntervalTimer{};
    Seconds lastIntervalUpdateTime{};
    bool isViewMode = false;
    bool isCantMove = false;
};
