#include "battle/stage/stage_hud.h"

#include <algorithm>

#include "battle/enemy/hp_gauge.h"
#include "battle/stage/battle_mode.h"
#include "battle/stage/revenge_obj_box.h"
#include "battle/stage/stage_side_bar.h"
#include "battle/stage/timer_gauge.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/number_text.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

namespace {

constexpr float headerHeight = 88;
constexpr Vec2 titleSize{600, 70};
constexpr float titleFontSize = 28;
constexpr Vec2 hardQuestTimerSize{180, 60};
constexpr float notesDrop = 232;
constexpr float notesWidth = 140;

/// Heights on the canvas: the verdict starts above the screen, lands on the enemy and comes to rest as a title.
constexpr float verdictStart = 645;
constexpr float verdictDrop = 479;
constexpr float verdictRise = 280;
constexpr float verdictRest = verdictStart - verdictDrop + verdictRise;
constexpr float panelHeight = 215;
/// How quickly the verdict glides aside to make room for the side buttons, a share of the way each second.
constexpr float glide = 8;
constexpr float coverHeight = 660;
constexpr float coverAlpha = 0.5f;

/// A small box at the right edge, hidden until it has something to say. It grows to the left for a longer note, with
/// room to spare at its rounded ends.
Widget& NoteBox(Handle<Label>& text) {
    text = ui::Label(theme.caption).Centered();
    return ui::Inset(text).Padding(theme.gap, theme.gapTiny).Active(false);
}

} // namespace

StageHud::StageHud(const BattleMode& mode) : Canvas({layers::stage_ui}) {
    Add(ui::Column(enemyTitle = ui::Label(theme.outlined)
                                    .Named("stage_title")
                                    .FontSize(titleFontSize)
                                    .AlignText(TextAlign::Center, VerticalAlign::Bottom)
                                    .Size(titleSize.x, titleSize.y),
                   hpBox = Make<HpGauge>(mode.IsTournament() ? HpGauge::Kind::Charge : HpGauge::Kind::Hp),
                   timerBox = Make<TimerGauge>().Active(false),
                   hardQuestTimer = ui::Label(theme.display)
                                        .Named("hard_quest_timer")
                                        .Size(hardQuestTimerSize.x, hardQuestTimerSize.y)
                                        .Active(false))
            .Gap(theme.gapTiny)
            .AlignItems(Align::Center)
            .At(Anchor::Top, {0, -headerHeight}));
    defaultDungeonInfoBoxObj = NoteBox(bestStageText).Named("dungeon_info");
    storyRemainBox = NoteBox(storyRemainText);
    Add(notes = ui::Column(defaultDungeonInfoBoxObj, storyRemainBox)
                    .Gap(theme.gapTiny)
                    .MinWidth(notesWidth)
                    .At(Anchor::TopRight, {-theme.gapSmall, -notesDrop}));

    Add(upperCover = ui::Image("Sprite/stage_ui/upper_cover")
                         .Stretched()
                         .Height(coverHeight)
                         .FillWidth()
                         .At(Anchor::Top)
                         .Active(false));
    Add(revengeTitle =
            ui::Label(theme.display).Named("revenge_title").Ink(theme.bad).MaxWidth(titleSize.x).Active(false));
    Add(revengeBox = Make<RevengeObjBox>()).At(Anchor::Center, {0, panelHeight}).Active(false);
}

void StageHud::SetTitle(std::string title, const std::string& bossName) {
    if (!bossName.empty()) title = Text("UI_ENEMY_TITLE_WITH_BOSS", title, bossName);
    enemyTitle->SetText(std::move(title));
}

void StageHud::SetBarVisibility(bool shown) {
    hpBox->visible = shown;
}

void StageHud::SetTimerVisibility(bool shown) {
    timerBox->SetActive(shown);
}

void StageHud::ShowHardQuestTime(float remaining) {
    constexpr float urgentSec = 10;
    hardQuestTimer->SetText(FixedText(remaining, 1))
        .Tint(remaining <= urgentSec ? theme.bad : theme.white)
        .Active(true);
}

void StageHud::ShowStoryRemain(int stages) {
    storyRemainBox->SetActive(true);
    storyRemainText->SetText(Text("UI_STORY_REMAIN_ENEMY_TEXT_BODY", stages));
}

void StageHud::ShowDungeonInfo(int bestStage) {
    defaultDungeonInfoBoxObj->SetActive(true);
    bestStageText->SetText(Text("UI_DUNGEON_BEST_STAGE", bestStage));
}

// It falls and comes to rest in the room right of the side buttons, where the panel will stand below it.
Routine StageHud::PlayLoseTitle(std::string verdict) {
    revengeTitle->SetText(std::move(verdict)).Active(true).position = {StageSideBar::Instance().Reach() / 2,
                                                                       verdictStart};
    co_await Tween(revengeTitle)
        .MoveBy({0, -verdictDrop}, 2s)
        .Ease(Ease::OutBounce)
        .Wait(0.5s)
        .MoveBy({0, verdictRise}, 0.5s);
}

void StageHud::SetWaitingRevangeStageState(bool waiting) {
    revengeBox->SetActive(waiting);
    // The panel would half cover them at the right edge; the gauges go likewise.
    notes->SetActive(!waiting);
    upperCover->Active(waiting).alpha = coverAlpha;
    revengeTitle->Active(waiting).position = {StageSideBar::Instance().Reach() / 2, verdictRest};
    SetBarVisibility(!waiting);
    if (!waiting) return;
    revengeTitle->SetText(Text("UI_BOSS_LOSE_TITLE"));
    SetTitle("");
    revengeBox->Init();
}

// Below a panel there is no room beside the servants' heads, so the side buttons stay where they are and the panel of
// a lost boss or of the dungeon's end, and the verdict above the former, stand in the room that these leave, which they
// follow as buttons come and go.
void StageHud::LateUpdate() {
    const float reach = StageSideBar::Instance().Reach();
    const float room = canvasSize.x - reach - 2 * theme.gap;
    if (dungeonClear) {
        const float width = std::min(room, theme.dialogWidth);
        if (dungeonClear->GetLayout().maxSize.x != width) dungeonClear->Width(width);
        dungeonClear->position.x = reach / 2;
    }
    if (!revengeBox->IsActive()) return;
    revengeBox->FitWithin(room);
    revengeBox->position.x = reach / 2;
    const float toGo = reach / 2 - revengeTitle->position.x;
    revengeTitle->position.x += toGo * std::min(1.0f, glide * static_cast<float>(Time::Delta()));
}

void StageHud::OpenRevengeBox() {
    SetWaitingRevangeStageState(true);
    ShowUpperCover();
    revengeBox->scale.x = 0;
    Tween(*this).Value(0, 1, 0.5s, [this](float width) { revengeBox->scale.x = width; }).Ease(Ease::OutBack);
}

void StageHud::ShowUpperCover() {
    upperCover->Active(true).alpha = 0;
    Tween(upperCover).FadeTo(coverAlpha, 0.5s);
}

void StageHud::ShowDungeonClear(std::string message) {
    SetBarVisibility(false);
    notes->SetActive(false);
    dungeonClear =
        Add(ui::TitledPanel(ui::TitlePlate(Text("UI_DUNGEON_CLEAR_TITLE")),
                            ui::Image("Sprite/special_dialog/clear_bonus").Height(theme.iconHuge).AlignX(Align::Center),
                            ui::Label(std::move(message)).Centered().OneLine())
                .Named("dungeon_clear")
                .Width(theme.dialogWidth)
                .At(Anchor::Center, {0, panelHeight}));
    dungeonClear->scale = Vec2(0);
    Tween(dungeonClear).ScaleTo(1, 0.5s).Ease(Ease::OutBack);
    ParticleEffect::PlayOnce(*this, "confetti").scale = Vec2(canvasUnitsPerWorldUnit);
}
