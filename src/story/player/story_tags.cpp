// What the story player does at each tag.

#include "app/audio/audio_manager.h"
#include "engine/core/number_text.h"
#include "foundation/master/text.h"
#include "story/player/story_character.h"
#include "story/player/story_manager.h"
#include "story/player/story_overlays.h"
#include "story/player/story_screen.h"
#include "story/player/story_stage.h"
#include "story/script/story_assets.h"

namespace {

constexpr float memoryRunSec = 1;

// Parses the command into the type that the given method takes, then calls that method on the
// actor GetCharacter picks. With actors 1 and 2 on stage, a tag for id 5 acts on actor 1; on an
// empty stage it does nothing.
template <class Command>
void Direct(StoryStage& stage, const StoryCommand& command, void (StoryCharacter::*apply)(const Command&)) {
    const Command typed(command);
    if (StoryCharacter* actor = stage.GetCharacter(typed.Id)) (actor->*apply)(typed);
}

void ProcessActorTag(StoryStage& stage, const StoryCommand& command) {
    const std::string& tag = command.MainTag.Tag;
    if (CharacterCommand::IsCharacterTag(tag)) stage.ApplyCharacterCommand(CharacterCommand(command));
    if (tag == "face") Direct(stage, command, &StoryCharacter::ApplyFaceCommand);
    if (tag == "pose") Direct(stage, command, &StoryCharacter::ApplyPoseCommand);
    if (tag == "move" || tag == "move_x" || tag == "move_y") Direct(stage, command, &StoryCharacter::ApplyMoveCommand);
    if (tag == "order") Direct(stage, command, &StoryCharacter::ApplyOrderCommand);
    if (tag == "alpha") Direct(stage, command, &StoryCharacter::ApplyAlphaCommand);
    if (tag == "tint") Direct(stage, command, &StoryCharacter::ApplyTintCommand);
    if (tag == "scale") Direct(stage, command, &StoryCharacter::ApplyScaleCommand);
    if (tag == "shake") Direct(stage, command, &StoryCharacter::ApplyShakeCommand);
}

void ProcessSoundTag(const StoryCommand& command) {
    const auto& [tag, value] = command.MainTag;
    AudioManager& audio = AudioManager::Instance();
    if (tag == "voice") audio.PlayVoice(VoiceCommand(command).FileName);
    if (tag == "se") audio.PlaySe(value);
    if (tag == "bgm") audio.PlayBgm(value);
    if (tag == "bgmCrossFade") audio.PlayBgmCrossFade(value);
    if (tag == "bgmFadeOut") audio.StopBgm();
    if (tag == "bgmStop") audio.StopBgmImmediately();
}

} // namespace

// Offers the tag to each group in turn. The groups compare names themselves and pass over those
// they don't know, so a new tag needs a branch in just one of them.
void StoryManager::ProcessTag(const StoryCommand& command) {
    ProcessActorTag(*stage, command);
    ProcessSoundTag(command);
    ProcessSceneTag(command);
    ProcessChoiceTag(command.MainTag.Tag, command.MainTag.Parameter);
    ProcessTypingTag(command.MainTag.Tag, command.MainTag.Parameter);
}

void StoryManager::ProcessSceneTag(const StoryCommand& command) {
    const auto& [tag, value] = command.MainTag;
    if (tag == "bg") stage->LoadBackground(value);
    if (tag == "effect") stage->ShowEffect(value);
    if (tag == "camera_shake") stage->Shake(CameraShakeCommand(command));
    if (tag == "fadeIn" || tag == "fadeOut") StartFade(FadeCommand(command));
    if (tag == "title") StartTitle(TitleCommand(command), STATE::DISP_TEXT);
    if (tag == "memory") ShowMemory(ParseFloat(value));
}

// These tags build on one another: selectPanel creates the panel, selectButtonTitle and
// selectJumpLabel fill it, and selectWait ends the setup. Titles and labels are ignored while
// there is no panel, and a count of zero creates none.
void StoryManager::ProcessChoiceTag(const std::string& tag, const std::string& value) {
    if (tag == "selectPanel" && story_assets::ChoiceCount(value) > 0) {
        storySelectPanel = screen->overlays->Create<StorySelectPanel>(
            story_assets::ChoiceCount(value), [this](const std::string& label) { JumpToLabel(label); });
        storySelectPanel->ClearButtonTitle();
    }
    if (tag == "selectButtonTitle" && storySelectPanel) {
        std::vector<std::string> titles = StoryTagParser::ParseList(value);
        for (std::string& title : titles) title = Text(title);
        storySelectPanel->SetButtonTitleList(titles);
    }
    if (tag == "selectJumpLabel" && storySelectPanel)
        storySelectPanel->SetJumpLabelList(StoryTagParser::ParseList(value));
    // Only the reference is dropped: the panel was created under the overlays, and its callback
    // still jumps to the chosen label. Title and label tags that follow no longer reach it.
    if (tag == "selectWait") storySelectPanel = nullptr;
    if (tag == "selectWait" || tag == "loop") state = STATE::CHOICE_WAITING;
}

void StoryManager::ProcessTypingTag(const std::string& tag, const std::string& value) {
    const std::optional<float> number = ParseFloat(value);
    // A wait is stored as negative time: a value of 1.5 sets the timer to -1.5. A value that is
    // not a number leaves the timer alone.
    if (tag == "wait" && number) timer = -*number;
    if (tag == "waitSpine") isWaitAnimation = true;
    // "normal" restores the standard pace, a number sets a new one, and anything else keeps the
    // current one.
    if (tag == "textSpeed") textDispSec = value == "normal" ? normalTextDispSec : number.value_or(textDispSec);
    if (tag == "textReset") screen->Reveal("");
    if (tag == "skip" || tag == "skipTap") ProgressStoryData();
    if (tag == "jumpLabel") JumpToLabel(value);
    if (tag == "storyEnd") EndAtOnce();
}

void StoryManager::StartFade(const FadeCommand& command) {
    state = command.IsFadeIn ? STATE::FADE_IN : STATE::FADE_OUT;
    // A fade in starts from a full cover and a fade out from a clear one. Only this starting point
    // is drawn here; the state and the duration are kept for the fade itself.
    screen->SetCover(command.TargetColor.WithAlpha(command.IsFadeIn ? 1 : 0));
    fadeDuration = command.Duration;
}

// The command is taken by value because the routine reads it again after its first wait, when the
// caller's temporary no longer exists.
Routine StoryManager::StartTitle(TitleCommand command, STATE backState) {
    state = STATE::TITLE;
    const Handle card = screen->overlays->Create<StoryTitleCanvas>();
    card->Show(command);
    co_await Seconds(command.Duration);
    // The window waits for the card to be gone, when its first words begin at once: an empty window beneath a fading
    // card reads as a game that has stuck.
    screen->skipButton->SetActive(true);
    co_await card->Hide(Seconds(command.FadeDuration));
    ShowMessageFrame(true);
    // Set last, so that the state stays TITLE through both the card's duration and its fade.
    state = backState;
}

// The first call creates the counter and sets its figure at once; later calls run it to the new
// figure over memoryRunSec. Without a number, the first call still creates the counter and later
// ones change nothing.
void StoryManager::ShowMemory(std::optional<float> number) {
    if (storyMemoryObj) {
        if (number) storyMemoryObj->UpdateNum(*number, memoryRunSec);
        return;
    }
    storyMemoryObj = screen->overlays->Create<StoryMemoryObj>();
    if (number) storyMemoryObj->SetNum(*number);
}
