/*
 * Lays out the story's screen and shows what it is told: words, speaker and cover. A line's full
 * text is set at once and then uncovered by count, so typing changes only how much can be seen.
 * The cover's alpha also governs the window as long as no character is revealed, which is worked
 * out anew each frame.
 */
#include "story/player/story_screen.h"

#include "engine/core/utf8.h"
#include "engine/text/markup.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

namespace {

constexpr float frameHeight = 256;
constexpr Edges framePadding{36, 46, 36, 34};
constexpr float textSize = 27;
constexpr float cursorBob = 8;

} // namespace

StoryScreen::StoryScreen(const Actions& actions) : Canvas({layers::stage_ui}) {
    Add(fadeCover = ui::Cover());
    Add(messageFrame = MakeMessageFrame());
    // The order of adding is the stacking order: the window lies over the cover, this clear layer
    // catches taps across the screen, and choices and buttons come after it so that they get their
    // own presses.
    Add(ui::Cover().Tint(theme.clear).OnPress(actions.tap));
    Add(overlays = ui::Stack().Fill());

    userStoryUIContainer = ui::IconButton("Sprite/ui/share").Named("share").OnClick(actions.share).Active(false);
    skipButton = ui::Button(Text("UI_COVER_SKIP")).Compact().Named("skip").OnClick(actions.skip);
    Add(ui::Row(userStoryUIContainer, skipButton).At(Anchor::TopRight, {-theme.gapLarge, -theme.gapLarge}));
}

Widget& StoryScreen::MakeMessageFrame() {
    messageText = ui::Label().FontSize(textSize).AlignText(TextAlign::Left, VerticalAlign::Top);
    speakerName = ui::TitlePlate().FontSize(theme.heading.size).Active(false);
    speakerName->MaxWidth(theme.dialogWidth).Pin(Anchor::Left, Anchor::TopLeft, {theme.gapLarge, 0});
    cursorImage = ui::Icon("Sprite/ui/arrow_down", theme.iconTiny).Tint(theme.gold).Named("cursor").Active(false);
    cursorImage->At(Anchor::BottomRight, {-framePadding.right, theme.gapLarge});
    return ui::Stack(messageText, speakerName, cursorImage)
        .Background(theme.panel)
        .Padding(framePadding)
        .Size(theme.sheetWidth, frameHeight)
        .At(Anchor::Bottom, {0, theme.gapSmall});
}

// The bob runs endlessly from the start, whether or not the cursor is shown.
void StoryScreen::OnStart() {
    Tween(*this)
        .Value(0, cursorBob, 0.4s, [this](float lift) { cursorImage->position.y = lift; })
        .Ease(Ease::InOutSine)
        .Yoyo();
}

/// An empty window goes with the stage; words stay readable in the dark.
void StoryScreen::LateUpdate() {
    // With nothing revealed, a cover at 0.75 leaves the window at 0.25.
    messageFrame->alpha = revealed > 0 ? 1 : 1 - fadeCover->alpha;
}

void StoryScreen::SetWords(std::string words) {
    messageText->SetText(std::move(words));
    // Hides the new words at once; otherwise they would show up to the previous line's count.
    Reveal("");
}

void StoryScreen::Reveal(std::string_view typed) {
    // Markup is stripped before counting, since only visible characters may count towards the
    // reveal.
    revealed = utf8::Count(StripMarkup(typed));
    messageText->SetRevealed(revealed);
}

void StoryScreen::SetSpeaker(int speakerNameId) {
    speakerName->SetActive(speakerNameId != 0);
    if (speakerNameId != 0) speakerName->SetText(Text("STORY_CHARACTER_" + std::to_string(speakerNameId)));
}

void StoryScreen::SetCover(Color coverColor) {
    // A fade still running would overwrite the alpha set below.
    fade.Stop();
    // The colour is made opaque and its alpha goes to the widget instead, so that transparency is
    // applied once and fades have one value to drive.
    fadeCover->color = coverColor.WithAlpha(1);
    fadeCover->alpha = coverColor.a;
}

void StoryScreen::FadeCover(float from, float to, Seconds length) {
    SetCover(fadeCover->color.WithAlpha(from));
    fade = Tween(fadeCover).FadeTo(to, length).Ease(Ease::Linear);
}
