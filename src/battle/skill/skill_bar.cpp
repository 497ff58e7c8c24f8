/*
 * Lays out one socket of equal width per skill frame and puts a button in each. The constructor
 * registers the buttons with SkillManager, and OnStart then has the manager load the saved skills
 * into them, so registration has to come first.
 */
#include "battle/skill/skill_bar.h"

#include "battle/skill/skill_button.h"
#include "battle/skill/skill_manager.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"

namespace {

constexpr float height = 116;
constexpr float menuBarTop = 151; // from the bottom of the canvas

} // namespace

SkillBar::SkillBar() : Canvas({layers::stage_ui}) {
    Box& sockets = ui::Row().Equal().Gap(0).Padding(theme.gapSmall, 0);
    for (int frameId = 1; frameId <= SkillManager::MAX_FRAME_NUM; ++frameId) {
        SkillButton& button = Make<SkillButton>(frameId);
        sockets.Add(ui::Image("Sprite/skill/socket").With(button.At(Anchor::Center)));
        // The manager finds a button by its place in this sequence, so frame 1 must be added
        // first.
        SkillManager::Instance().AddSkillButton(button);
    }
    Add(ui::Stack(ui::Image("Sprite/skill/bar").Stretched(), sockets)
            .Size(canvasSize.x, height)
            .At(Anchor::Bottom, {0, menuBarTop})
            .BlockTaps());
}

void SkillBar::OnStart() {
    SkillManager::Instance().UpdateSkillButtonData();
}
