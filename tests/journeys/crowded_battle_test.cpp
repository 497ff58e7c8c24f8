#include <array>
#include <map>

#include <fmt/format.h>

#include "battle/dungeon/dungeon_manager.h"
#include "battle/enemy/damage_text.h"
#include "battle/stage/revenge_obj_box.h"
#include "battle/units/servant.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_manager.h"
#include "drive/targets.h"
#include "engine/animation/figure.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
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
/// The offers down the battle's left side, all that can be on at once, of which some are made for Japan alone.
struct SideButton {
    const char* name;
    bool inEnglish;
};
constexpr std::array sideButtons{SideButton{"#ALCHEMY_SHOP", true}, SideButton{"#RETURN_BONUS", true},
                                 SideButton{"#COLLABORATION", false}, SideButton{"#QUESTION", false}};
/// Long enough for every servant to swing once and come back to rest.
constexpr int sampledFrames = 150;
/// Two numbers whose centres are this near are read as one.
constexpr Vec2 overlap{75, 22};

/// What the side buttons stand beside: the monster, the panel of a boss that got away, or that of the dungeon's end.
enum class Layout { ordinary, revenge, dungeonClear };

/// What a widget and everything drawn in it cover, captions to the edge of their outlines, in canvas units.
Rect DrawnOnCanvas(const Widget& widget) {
    Rect drawn = widget.CanvasBounds();
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        const Vec2 outline(label->GetStyle().outlineWidth);
        for (const Rect& line : label->InkLines())
            drawn = drawn.Joined(label->CanvasTransform().Bounds({line.min - outline, line.max + outline}));
    }
    for (const Node* child : widget.Children()) {
        const auto* inner = dynamic_cast<const Widget*>(child);
        if (inner && inner->IsActive() && inner->visible) drawn = drawn.Joined(DrawnOnCanvas(*inner));
    }
    return drawn;
}

/// The same in world units.
Rect DrawnExtent(const Widget& widget) {
    const Rect drawn = DrawnOnCanvas(widget);
    return {drawn.min / canvasUnitsPerWorldUnit, drawn.max / canvasUnitsPerWorldUnit};
}

std::string Describe(const Rect& area) {
    return fmt::format("({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// Which of the side buttons the widget lies over, told for a failure; empty while it keeps clear of them all.
std::string Covering(const Widget& widget, const std::map<std::string, Rect>& buttons) {
    const Rect covered = DrawnExtent(widget);
    std::string told;
    for (const auto& [name, button] : buttons) {
        if (!covered.Intersection(button).IsEmpty()) {
            told +=
                fmt::format("{} at {} lies over {} at {}; ", widget.name, Describe(covered), name, Describe(button));
        }
    }
    return told;
}

class CrowdedBattle : public BattleJourney {
protected:
    /// Comes back to the battle of a data set after two hours, when the return bonus is on offer; in the revenge
    /// layout the boss got away meanwhile, and at the dungeon's end the boss of its last stage fell just before.
    void EnterWith(const std::string& set, Layout layout = Layout::ordinary) {
        LaunchWithDataSet(set);
        SilencePopUps(server);
        const int next = Progress::GetCurrentStage() + 1;
        const int last = DungeonManager::Instance().GetCurrentDungeonMaxStage();
        const int bossAhead = layout == Layout::revenge ? next / 10 * 10 + 10 : last;
        Progress::SetCurrentStage(layout == Layout::ordinary ? next : bossAhead - 1);
        World::Instance().LoadScene("stage");
        Wait(5s);
        if (layout != Layout::ordinary) WaitForCountdown();
        if (layout == Layout::dungeonClear) {
            Enemy().ForceKillEnemey();
            Expect("#dungeon_clear");
        }
        SpendSeconds(2 * 3600);
        if (layout == Layout::revenge) {
            // On the way back the verdict falls onto the monster and rises to stand above the panel.
            const std::map<std::string, Rect> buttons = SideButtons();
            std::string covering;
            WaitUntil([&] {
                for (const Node* verdict : FindTargets("#revenge_title")) {
                    if (covering.empty()) covering = Covering(dynamic_cast<const Widget&>(*verdict), buttons);
                }
                return Sees("#REVENGE_START");
            });
            EXPECT_EQ(covering, "");
        }
        Wait(2s);
    }
    /// What a servant's figure covers on the stage, in world units: at rest, and all that it reaches from its swing
    /// to its rest.
    struct Covered {
        Rect rest;
        Rect reach;
    };
    std::vector<Covered> Figures() {
        std::map<const Figure*, Covered> figures;
        for (const Figure* body : World::Instance().FindAll<Figure>()) {
            if (dynamic_cast<const Servant*>(body->Parent()))
                figures[body].rest = body->WorldTransform().Bounds(body->Bounds());
        }
        for (Servant* unit : World::Instance().FindAll<Servant>()) unit->ExecForceAttack();
        for (int frame = 0; frame < sampledFrames; ++frame) {
            Step();
            for (auto& [body, covered] : figures)
                covered.reach = covered.reach.Joined(body->WorldTransform().Bounds(body->PosedBounds()));
        }
        std::vector<Covered> covered;
        for (const auto& [body, figure] : figures) covered.push_back(figure);
        return covered;
    }
    /// What each side button on the screen covers, caption and marks included, in world units; each that can be on
    /// in this language must be.
    std::map<std::string, Rect> SideButtons() const {
        std::map<std::string, Rect> buttons;
        for (const SideButton& button : sideButtons) {
            const std::vector<Node*> found = FindTargets(button.name);
            EXPECT_EQ(found.size(), IsJapanese() || button.inEnglish ? 1u : 0u) << button.name;
            for (const Node* shown : found) buttons[button.name] = DrawnExtent(dynamic_cast<const Widget&>(*shown));
        }
        return buttons;
    }
    /// The panel that stands over the battle in that layout, titles included.
    static std::vector<const Widget*> Panels(Layout layout) {
        std::vector<const Widget*> panels;
        if (layout == Layout::revenge) {
            for (const RevengeObjBox* box : World::Instance().FindAll<RevengeObjBox>()) panels.push_back(box);
        }
        for (const char* name : {"#revenge_title", "#dungeon_clear"}) {
            for (const Node* found : FindTargets(name)) panels.push_back(dynamic_cast<const Widget*>(found));
        }
        EXPECT_EQ(panels.empty(), layout == Layout::ordinary);
        return panels;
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
    const std::map<Layout, std::string> shots{{Layout::ordinary, "battle_full_deck_"},
                                              {Layout::revenge, "battle_full_deck_revenge_"},
                                              {Layout::dungeonClear, "battle_full_deck_clear_"}};
    for (const auto& [layout, shotPrefix] : shots) {
        for (const char* set : {"mid", "late"}) {
            const std::string shot = shotPrefix + set;
            SCOPED_TRACE(shot);
            EnterWith(set, layout);
            const std::map<std::string, Rect> buttons = SideButtons();
            for (const Widget* panel : Panels(layout)) EXPECT_EQ(Covering(*panel, buttons), "");
            const std::vector<Covered> figures = Figures();
            EXPECT_EQ(figures.size(), ServantDeck::frameCount);
            for (const auto& [figure, reach] : figures) {
                EXPECT_TRUE(figure.max.x < -middleHalfWidth || figure.min.x > middleHalfWidth)
                    << "the figure at " << Describe(figure) << " stands in the middle";
                EXPECT_TRUE(figure.min.x >= -screenHalfWidth && figure.max.x <= screenHalfWidth)
                    << "the figure at " << Describe(figure) << " is cut by the edge";
                for (const auto& [name, button] : buttons) {
                    EXPECT_TRUE(reach.Intersection(button).IsEmpty())
                        << "the figure reaching " << Describe(reach) << " stands under " << name << " at "
                        << Describe(button);
                }
            }
            Shot(shot, 0.1s);
            Quit();
        }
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
