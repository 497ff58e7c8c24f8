#include <sstream>

#include "battle/units/servant.h"
#include "collection/servant/servant_deck.h"
#include "drive/script.h"
#include "engine/animation/figure.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/journey.h"
#include "support/shortcuts.h"

namespace {

using Progress = GlobalSaveDataManager;

/// Where the monster stands and its numbers rise: no servant may cover it.
constexpr float middleHalfWidth = 0.9f;

class CrowdedBattle : public Journey {
protected:
    void EnterWith(const std::string& set) {
        Launch();
        std::istringstream script("load " + set);
        std::ostringstream out;
        RunScript(*this, script, out);
        SilencePopUps(server);
        Progress::SetCurrentStage(Progress::GetCurrentStage() + 1);
        World::Instance().LoadScene("stage");
        Wait(5s);
    }
    /// What each servant's figure covers on the stage, in world units.
    static std::vector<Rect> Covered() {
        std::vector<Rect> covered;
        for (const Figure* body : World::Instance().FindAll<Figure>()) {
            if (dynamic_cast<const Servant*>(body->Parent()))
                covered.push_back(body->WorldTransform().Bounds(body->Bounds()));
        }
        return covered;
    }
};
IN_BOTH_LANGUAGES(CrowdedBattle);

TEST_P(CrowdedBattle, AFullDeckStandsAtTheSidesOfTheMonster) {
    for (const char* set : {"mid", "late"}) {
        SCOPED_TRACE(set);
        EnterWith(set);
        const std::vector<Rect> covered = Covered();
        EXPECT_EQ(covered.size(), ServantDeck::frameCount);
        for (const Rect& figure : covered) {
            EXPECT_TRUE(figure.max.x < -middleHalfWidth || figure.min.x > middleHalfWidth)
                << "a figure from " << figure.min.x << " to " << figure.max.x << " stands in the middle";
        }
        HoldAt({0, -60}, 1.5s);
        Shot(std::string("battle_full_deck_") + set, 0.1s);
        Quit();
    }
}

} // namespace
