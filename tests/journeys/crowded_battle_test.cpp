#include <array>

#include "battle/enemy/damage_text.h"
#include "battle/units/servant.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_manager.h"
#include "drive/targets.h"
#include "engine/animation/figure.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/battle_journey.h"
#include "support/shortcuts.h"

namespace {

using Progress = GlobalSaveDataManager;

/// Where the monster stands and its numbers rise: no servant may cover it.
constexpr float middleHalfWidth = 0.9f;
/// Half the screen's width, in world units: a figure beyond it is cut by the edge.
constexpr float screenHalfWidth = canvasSize.x / 2 / canvasUnitsPerWorldUnit;
/// The offers down the battle's left side, whose captions must not cross a servant.
constexpr std::array sideButtons{"#ALCHEMY_SHOP", "#COLLABORATION", "#QUESTION"};
/// Two numbers whose centres are this near are read as one.
constexpr Vec2 overlap{75, 22};

class CrowdedBattle : public BattleJourney {
protected:
    void EnterWith(const std::string& set) {
        LaunchWithDataSet(set);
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
    /// What the side buttons on the screen cover, in world units.
    static std::vector<Rect> SideButtons() {
        std::vector<Rect> buttons;
        for (const char* name : sideButtons) {
            for (Node* found : FindTargets(name)) {
                const Rect canvas = dynamic_cast<const Widget&>(*found).CanvasBounds();
                buttons.push_back({canvas.min / canvasUnitsPerWorldUnit, canvas.max / canvasUnitsPerWorldUnit});
            }
        }
        return buttons;
    }
    /// Whether two of the damage numbers that can be read lie one on the other.
    static bool NumbersOverlap() {
        std::vector<Vec2> shown;
        for (const DamageText* text : World::Instance().FindAll<DamageText>()) {
            if (text->IsActive() && text->alpha > 0.9f) shown.push_back(text->position);
        }
        for (std::size_t one = 0; one < shown.size(); ++one) {
            for (std::size_t other = one + 1; other < shown.size(); ++other) {
                const Vec2 apart = glm::abs(shown[one] - shown[other]);
                if (apart.x < overlap.x && apart.y < overlap.y) return true;
            }
        }
        return false;
    }
};
IN_BOTH_LANGUAGES(CrowdedBattle);

TEST_P(CrowdedBattle, AFullDeckStandsAtTheSidesOfTheMonster) {
    for (const char* set : {"mid", "late"}) {
        SCOPED_TRACE(set);
        EnterWith(set);
        const std::vector<Rect> covered = Covered();
        const std::vector<Rect> buttons = SideButtons();
        EXPECT_EQ(covered.size(), ServantDeck::frameCount);
        EXPECT_FALSE(buttons.empty());
        for (const Rect& figure : covered) {
            EXPECT_TRUE(figure.max.x < -middleHalfWidth || figure.min.x > middleHalfWidth)
                << "a figure from " << figure.min.x << " to " << figure.max.x << " stands in the middle";
            EXPECT_TRUE(figure.min.x >= -screenHalfWidth && figure.max.x <= screenHalfWidth)
                << "a figure from " << figure.min.x << " to " << figure.max.x << " is cut by the edge";
            for (const Rect& button : buttons) {
                EXPECT_TRUE(figure.Intersection(button).IsEmpty())
                    << "a figure reaching " << figure.max.y << " stands under the side button at " << button.min.y;
            }
        }
        HoldAt({0, -60}, 1.5s);
        Shot(std::string("battle_full_deck_") + set, 0.1s);
        Quit();
    }
}

TEST_P(CrowdedBattle, AQuestFoughtWithAFullDeckKeepsItsNumbersApart) {
    ServantManager::decks.InitCurrentDeckFrameNum();
    for (int frame = 0; frame < static_cast<int>(ServantDeck::frameCount); ++frame) {
        ServantManager::AddServant(frame + 1);
        DeckDataManager::SetFrameSetId(ServantManager::GetServantDeckName(), frame, frame + 1);
    }
    StartAt(120);
    EnterBattle();
    WaitForStage(120);
    Tap("#LABO");
    Tap("#quest_normal");
    Tap("#quest_1/enter");
    Tap("#level_1/enter");
    WaitForCountdown();

    // A number may start on an older one, which then gives way at once: never for two frames running.
    int numbers = 0, overlapping = 0, longestOverlap = 0;
    for (int swing = 0; swing < 12; ++swing) {
        HoldAt({0, -60}, 0.3s);
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            numbers += static_cast<int>(World::Instance().FindAll<DamageText>().size());
            overlapping = NumbersOverlap() ? overlapping + 1 : 0;
            longestOverlap = std::max(longestOverlap, overlapping);
        }
        if (swing == 6) Shot("quest_fight_full_deck", 0s);
    }
    EXPECT_GT(numbers, 0);
    EXPECT_LE(longestOverlap, 1);
}

} // namespace
