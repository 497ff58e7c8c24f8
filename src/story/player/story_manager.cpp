/*
 * Drives a story from its first line to its end as a state machine. Starting a line hands its body
 * to the typewriter and applies its music, background, effect and speaker; from then on each
 * update types a character or carries out a tag, until the line's end waits for a tap. Fades run
 * as tasks that park the state and set the next one when they finish, so whatever ends or restarts
 * the story must stop those tasks first. The end is reported from the update, once the scene
 * change state is reached.
 */
#include "story/player/story_manager.h"

#include "app/audio/audio_manager.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "foundation/device/battery_mode.h"
#include "foundation/net/define.h"
#include "online/share/share_manager.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/player/story_character.h"
#include "story/player/story_overlays.h"
#include "story/player/story_screen.h"
#include "story/player/story_stage.h"
#include "story/script/story_statistics.h"

namespace {

constexpr int charactersPerMouthMove = 6;
/// However a script goes wrong before its title card is over, the way out comes back.
constexpr Seconds longestOpening = 12s;

// Four words are orders to the player and anything else is a track to play. An empty field leaves
// the music as it is.
void ApplyMusic(const std::string& bgm) {
    AudioManager& audio = AudioManager::Instance();
    if (bgm == "stop") return audio.StopBgmImmediately();
    if (bgm == "pause") return audio.PauseBgm();
    if (bgm == "resume") return audio.FadeResumeBgm();
    if (bgm == "fadeout") return audio.StopBgm();
    if (!bgm.empty()) audio.PlayBgm(bgm);
}

} // namespace

void StoryManager::OnCreate() {
    BatteryMode::SetBatteryMode(BatteryMode::MODE::HIGH);
    AudioManager::Instance().StopBgmImmediately();
    stage = Spawn<StoryStage>();
    screen = Spawn<StoryScreen>(StoryScreen::Actions{.tap = [this] { OnTap(); },
                                                     .share = [this] { OnTapUserStoryPlayingButton("share"); },
                                                     .skip = [this] { OnTapUserStoryPlayingButton("skip"); }});
    const bool followsRebirth = StoryFlow::GetPlayingStoryFromType() == StoryConditionMaster::afterRebirth;
    screen->SetCover(followsRebirth ? theme.white : theme.black);
    // The window starts unseen, since nothing has been typed yet and the cover is still closed.
    screen->messageFrame->alpha = 0;
}

void StoryManager::OnStart() {
    const StoryFlow& flow = StoryFlow::Instance();
    storyDataList = flow.GetPlayingStoryData();
    screen->userStoryUIContainer->SetActive(flow.IsPlayingNotDefaultStory());
    if (flow.IsPlayOriginalStory()) screen->messageText->Plain();
    ProgressStoryData();
    // This has to follow the first line, which sets the state and may start a fade; ending earlier
    // would be overwritten.
    if (Define::DEBUG_MODE() && Define::DEBUG_SKIP_MODE()) EndAtOnce();
}

void StoryManager::PlayDebug(std::vector<StoryData> lines) {
    // Tasks go first, because a fade or timer left from the previous run would act on the new
    // lines.
    StopTasks();
    stage->Clear();
    screen->overlays->DestroyChildren();
    screen->userStoryUIContainer->SetActive(false);
    storySelectPanel = nullptr;
    storyMemoryObj = nullptr;
    ShowMessageFrame(true);
    storyDataList = std::move(lines);
    dataIndex = -1;
    isWaitAnimation = false;
    ProgressStoryData();
}

void StoryManager::Update() {
    switch (state) {
    // Fading replaces this state before its first wait, so the next update does not start a second
    // fade.
    case STATE::FADE_IN: FadeIn(STATE::DISP_TEXT); break;
    case STATE::FADE_OUT: FadeOut(STATE::DISP_TEXT); break;
    case STATE::DISP_TEXT: DisplayText(); break;
    case STATE::SCENE_CHANGE:
        state = STATE::NONE; // a second report would mark the next story as seen
        StoryFlow::Instance().OnStoryEnd();
        break;
    default: break;
    }
}

// A tap during typing hurries the text, one at a line's end moves on, and in other states it does
// nothing.
void StoryManager::OnTap() {
    if (state == STATE::DISP_TEXT) {
        textSkipping = true;
        DisplayTextNow();
    } else if (state == STATE::TAP_WAITING) {
        ProgressStoryData();
    }
}

void StoryManager::OnTapUserStoryPlayingButton(std::string_view buttonName) {
    if (state == STATE::SCENE_CHANGE) return;
    if (buttonName == "share") Share();
    if (buttonName == "skip") {
        AudioManager::Instance().StopBgmImmediately();
        EndAtOnce();
    }
}

// Hides the buttons through visibility, not activity, so a share button that was inactive stays so
// afterwards. They return whatever result the callback brings.
void StoryManager::Share() {
    const auto showButtons = [this](bool shown) {
        screen->userStoryUIContainer->visible = screen->skipButton->visible = shown;
    };
    showButtons(false);
    ShareManager::ShareFullCapture("", Define::SHARE_URL(), ShareManager::SHARE_TYPE::ALL,
                                   Guard([showButtons](bool) { showButtons(true); }));
}

void StoryManager::EndAtOnce() {
    StopTasks(); // a fade or a title card would set another state when it ends
    state = STATE::SCENE_CHANGE;
}

Routine StoryManager::Fade(float fromAlpha, float toAlpha, STATE backState) {
    state = STATE::STATE_CHANGE_WAITING;
    // A story that opens out of the dark brings its window once the stage is there, with its first words at once: an
    // empty window over a fading stage reads as a game that has stuck.
    Widget& window = *screen->messageFrame;
    // Holds only for a fade towards clear on the first line, before any character is revealed and
    // while the window is active. A window hidden for a title card is thus not brought back here.
    const bool opening = toAlpha < fromAlpha && dataIndex == 0 && screen->RevealedCount() == 0 && window.IsActive();
    if (opening) window.SetActive(false);
    screen->FadeCover(fromAlpha, toAlpha, Seconds(fadeDuration));
    co_await Seconds(fadeDuration);
    if (opening) window.SetActive(true);
    state = backState;
}

void StoryManager::ProgressStoryData() {
    textSkipping = false;
    if (++dataIndex >= std::ssize(storyDataList)) {
        // Past the last line the text is emptied and the cover closes from its present alpha, so a
        // half-dark stage does not flash bright first.
        BeginText("");
        AudioManager::Instance().StopBgm();
        Fade(screen->CoverAlpha(), 1, STATE::SCENE_CHANGE); // a story that ends in the dark stays there
        return;
    }
    const StoryData& line = storyDataList[dataIndex];
    BeginText(WithPlayStatistics(line.body));
    ApplyLineFields(line);
    // Set before the opening, whose fade replaces it with waiting; the other way round, typing
    // would run under the closed cover.
    state = STATE::DISP_TEXT;
    if (dataIndex == 0) OpenStory(line);
}

// Empty background and effect fields change nothing, but the speaker is set on every line, so an
// id of 0 takes the name plate away.
void StoryManager::ApplyLineFields(const StoryData& line) {
    ApplyMusic(line.bgm);
    if (!line.bg_sprite.empty()) stage->LoadBackground(line.bg_sprite);
    if (!line.effect_prefab.empty()) stage->ShowEffect(line.effect_prefab);
    screen->SetSpeaker(line.speaker_name_id);
}

void StoryManager::OpenStory(const StoryData& firstLine) {
    if (text::Contains(firstLine.body, "[title")) {
        ShowMessageFrame(false);
        // A fallback timer, started before the first tag is carried out.
        After(longestOpening, [this] { ShowMessageFrame(true); });
        screen->ClearCover();
        // Typing takes a step in this same call, so a title tag at the very start of the body does
        // not wait for the next update.
        DisplayTextNow();
    } else if (!text::Contains(firstLine.body, "[skipFadeIn]")) {
        FadeIn(STATE::DISP_TEXT);
    }
}

void StoryManager::ShowMessageFrame(bool shown) {
    screen->messageFrame->SetActive(shown);
    screen->skipButton->SetActive(shown);
}

void StoryManager::JumpToLabel(const std::string& label) {
    // The search begins after the current line and never turns back, so a label on an earlier line
    // is not found. An empty label matches the next line that has none.
    while (++dataIndex < std::ssize(storyDataList)) {
        if (storyDataList[dataIndex].label != label) continue;
        BeginText(storyDataList[dataIndex].body);
        state = STATE::DISP_TEXT;
        return;
    }
    BeginText("");
    EndAtOnce();
}

void StoryManager::BeginText(std::string body) {
    typewriter = StoryTypewriter(std::move(body));
    timer = 0;
    screen->SetWords(typewriter.Words());
    screen->cursorImage->SetActive(false);
}

void StoryManager::DisplayTextNow() {
    // One second above the interval passes the timer check whatever the typing speed.
    timer = textDispSec + 1;
    DisplayText();
}

void StoryManager::DisplayText() {
    timer += Time::Delta();
    // The flag is read only once the interval has passed, so it costs a step that would otherwise
    // have typed. The timer keeps its value, and the next update can go on.
    if (timer < textDispSec || std::exchange(isWaitAnimation, false)) return;

    typewriter.PassMarkup();
    if (typewriter.IsAtEnd()) {
        // A line that typed nothing, such as one made only of tags, moves on without asking for a
        // tap.
        if (typewriter.Typed().empty()) return ProgressStoryData();
        screen->cursorImage->SetActive(true);
        state = STATE::TAP_WAITING;
        return;
    }
    // The request is used up here, so one tap skips ahead once.
    if (std::exchange(textSkipping, false)) typewriter.SkipAhead();
    if (!typewriter.IsAtTag()) return TypeCharacter();
    if (const std::optional<StoryCommand> command = typewriter.ReadTag()) ProcessTag(*command);
}

void StoryManager::TypeCharacter() {
    const char32_t character = typewriter.TypeCharacter();
    screen->Reveal(typewriter.Typed());
    timer = 0;
    // Mouths move when the position is a multiple of six, as at 6, 12 and 18. If a symbol falls
    // there, that movement is left out rather than put off.
    if (typewriter.Position() % charactersPerMouthMove != 0 || utf8::IsSymbol(character)) return;
    for (const int id : storyDataList[dataIndex].speaker_ids) {
        if (StoryCharacter* speaker = stage->FindCharacter(id)) speaker->PlayMouthAnimation();
    }
}
