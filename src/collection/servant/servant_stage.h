#pragma once

#include <array>
#include <vector>

#include "collection/servant/servant_deck.h"
#include "engine/scene/node.h"

class Servant;

/// The stands around the enemy, one for each frame of the deck, and the units on them.
class ServantStage final : public Node {
public:
    ServantStage();

    /// By frame, with 0 for an empty one. A unit that keeps its frame gets a fresh record, and its timer runs on.
    void Place(std::vector<int> ids);
    /// Null for an empty frame.
    Servant* UnitAt(std::size_t frame) const { return servantObjList.at(frame).Get(); }
    void ExecAllServantAttack();

private:
    void Remove(std::size_t frame);
    void Bring(std::size_t frame, UserServantData servant);

    std::array<Handle<Node>, ServantDeck::frameCount> servantStands;
    std::array<Handle<Servant>, ServantDeck::frameCount> servantObjList;
};
