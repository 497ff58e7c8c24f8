/*
 * Builds and animates the choice panel, the chapter card and the number gauge. The panel is filled
 * in steps after it is built: titles make its buttons answer, and jump labels decide what a press
 * reports. The card sets its parts to their starting look and then brings them in one after
 * another. The gauge keeps the number on display apart from its target, and its update moves the
 * one towards the other.
 */
#include "story/player/story_overlays.h"

#include "app/audio/audio_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"
#include "story/script/story_commands.h"

namespace {

constexpr float choiceRise = 270;
constexpr float choiceHeight = 84;
constexpr Seconds choiceEntrance = 0.25s;

constexpr float glowSide = 760;
constexpr float glowAlpha = 0.35f;

constexpr Vec2 gaugeTextSize{190, 40};
constexpr int gaugeDecimals = 5;
constexpr float flickerInterval = 0.2f;
constexpr float flickerRange = 0.01f;

} // namespace

StorySelectPanel::StorySelectPanel(int buttonCount, std::function<void(const std::string&)> onChosen)
    : onChosen(std::move(onChosen)) {
    Box& column = Add(ui::Column().Gap(theme.gapLarge));
    // Names count from 1 while the indexes used for titles and labels count from 0, so "choice_1"
    // reports label 0.
    for (int number = 1; number <= buttonCount; ++number) {
        Button& button = ui::Button("", theme.accent).MinHeight(choiceHeight).Named("choice_" + std::to_string(number));
        buttonList.emplace_back(column.Add(button));
    }
    Width(theme.dialogWidth - 2 * theme.gapLarge).At(Anchor::Center, {0, choiceRise});
}

void StorySelectPanel::OnCreate() {
    // The starting look is set before the tween, which fades the panel in while it rises to its
    // place.
    alpha = 0;
    position.y = -theme.gapHuge;
    Tween(*this).FadeTo(1, choiceEntrance).With().MoveTo({0, 0}, choiceEntrance);
}

void StorySelectPanel::ClearButtonTitle() {
    for (const Handle<Button>& button : buttonList) button->SetText("");
}

void StorySelectPanel::SetButtonTitleList(const std::vector<std::string>& titles) {
    // Each button gets its handler here, even one beyond the last title, which keeps the text it
    // had. Titles beyond the last button are ignored.
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        buttonList[i]->OnClick([this, i] { OnButtonClick(i); });
        if (i < titles.size()) buttonList[i]->SetText(titles[i]);
    }
}

void StorySelectPanel::OnButtonClick(std::size_t index) {
    // The callback runs before the panel is destroyed, because both it and the label belong to the
    // panel.
    onChosen(index < jumpLabelList.size() ? jumpLabelList[index] : "");
    Destroy();
}

StoryTitleCanvas::StoryTitleCanvas() {
    Image& glow = ui::Icon("Sprite/ui/glow", glowSide).Tint(theme.violet.WithAlpha(glowAlpha)).At(Anchor::Center);
    Box& words = ui::Column(
        emblem = ui::Icon("Sprite/resources_atlas/config_story_replay", theme.iconLarge).AlignX(Align::Center),
        chapterName = ui::Label(theme.title).Ink(theme.gold),
        rule = ui::Image("Sprite/stage_ui/laurel_rule").AlignX(Align::Center), storyName = ui::Label(theme.display));
    Add(ui::Cover(glow, words.Gap(theme.gapLarge).Width(theme.dialogWidth)).Tint(theme.backdrop));
}

void StoryTitleCanvas::Show(const TitleCommand& command) {
    chapterName->SetText(Text("STORY_CHAPTER_" + std::to_string(command.TitleId)));
    storyName->SetText(Text("STORY_SUBTITLE_" + std::to_string(command.TitleId)));
    // Everything starts unseen, with the rule at no width, so that the tweens have something to
    // bring in. The delays overlap, and the story name is last to finish, 1.4 seconds after the
    // start.
    emblem->alpha = chapterName->alpha = storyName->alpha = rule->scale.x = 0;
    storyName->position.y = -theme.gapLarge;
    Tween(emblem).FadeTo(1, 0.6s);
    Tween(chapterName).Wait(0.2s).FadeTo(1, 0.6s);
    Tween(rule).Wait(0.3s).ScaleTo(1, 0.7s);
    Tween(storyName).Wait(0.7s).FadeTo(1, 0.7s).With().MoveTo({0, 0}, 0.7s);
}

Routine StoryTitleCanvas::Hide(Seconds duration) {
    // The card is removed only after the fade has been waited for.
    co_await Tween(*this).FadeTo(0, duration);
    Destroy();
}

StoryMemoryObj::StoryMemoryObj() {
    memoryText =
        ui::Label("-", theme.number).FontSize(theme.title.size).Ink(theme.gold).Size(gaugeTextSize.x, gaugeTextSize.y);
    Add(ui::Inset(ui::Label(Text("UI_STORY_MEMORY"), theme.small).Ink(theme.inkMuted), memoryText));
    At(Anchor::TopLeft, {theme.gapLarge, -theme.gapLarge}).IgnoreTaps();
}

void StoryMemoryObj::SetNum(float number) {
    to = number;
    isEnd = true;
    UpdateText(number);
}

void StoryMemoryObj::UpdateNum(float number, float seconds) {
    if (number > value) AudioManager::Instance().PlaySe("alert");
    // Runs from the number on display, not from the last target, so a change in mid-run or during
    // the flicker does not jump.
    from = value;
    to = number;
    duration = seconds;
    timer = 0;
    isEnd = false;
}

void StoryMemoryObj::Update() {
    timer += Time::Delta();
    // From 0.2 to 0.6 over 2 seconds, a timer of 0.5 shows 0.3. A duration of zero fails the
    // comparison, so the division is not reached.
    if (!isEnd && timer < duration) return UpdateText(from + timer / duration * (to - from));
    if (isEnd && timer <= flickerInterval) return;
    // A finished run first lands exactly on its target. Later flickers are measured from that
    // target and not from the number shown, so they stay within 0.01 of it and do not drift
    // upwards.
    UpdateText(isEnd ? to + Random::Instance().Range(0.f, flickerRange) : to);
    isEnd = true;
    timer = 0;
}

void StoryMemoryObj::UpdateText(float number) {
    value = number;
    memoryText->SetText(FixedText(number, gaugeDecimals));
}
