/*
 * Builds the widgets that show a servant up close: the layered illustration, the button that plays
 * its voice, and the preview that switches between the illustration and a posing actor. The
 * preview creates both pages at once and then only toggles which is active. Its actor exists only
 * for a servant with both a pose and a face in the table, and the animation code does nothing
 * without it.
 */
#include "collection/servant/servant_looks.h"

#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "collection/servant/servant_look_master.h"
#include "collection/servant/servant_master.h"
#include "engine/core/random.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/const_master.h"
#include "foundation/master/string_master.h"
#include "story/player/story_character.h"

namespace {

// The highest clip number that is looked for; a clip numbered above it is not found.
constexpr int lastVoiceNumber = 30;

constexpr Vec2 pageSize{540, 702};
constexpr float actorZoom = 1.2f;
constexpr float actorLift = 80;

} // namespace

ServantLargeIllust::ServantLargeIllust() {
    With(background = ui::Image(), illust = ui::Image(), frame = ui::Image());
}

ServantLargeIllust& ServantLargeIllust::UpdateIllust(const ServantMaster& master) {
    AssetBundleCache& assets = AssetBundleCache::Instance();
    background->SetSprite(assets.LoadCharacterIllustBackground(master.bg_sprite_id));
    illust->SetSprite(assets.LoadCharacterIllust(master.servant_id));
    frame->SetSprite(assets.LoadCharacterIllustFrame(master.frame_sprite_id));
    return *this;
}

ServantVoiceButton::ServantVoiceButton() : Button(theme.round) {
    SetIcon("Sprite/resources_atlas/config_voice").Silent().AlignX(Align::Center).Named("voice").Active(false);
}

// Keeps what stands before the last underscore of the first attack clip: "abc_01" gives "abc", and
// a name without an underscore is kept whole. The found clips are dropped so that the next press
// searches under the new prefix.
void ServantVoiceButton::SetVoiceId(int voiceId) {
    const VoiceMaster* voice = VoiceMasterManager::Instance().Get(voiceId);
    SetActive(voice != nullptr);
    voices.clear();
    if (voice) voicePrefix = voice->attack_1.substr(0, voice->attack_1.rfind('_'));
}

// Clip names end in three digits, so prefix "abc" and number 7 give "abc_007". All numbers are
// tried, so gaps do no harm. If none exists the list stays empty, and the next press searches
// again.
void ServantVoiceButton::PlayRandomVoice() {
    if (voices.empty()) {
        for (int number = 1; number <= lastVoiceNumber; ++number) {
            const std::string clip = fmt::format("{}_{:03}", voicePrefix, number);
            if (AssetBundleCache::Instance().HasAudioClip(clip, "Audio/VOICE/", "voice_" + voicePrefix)) {
                voices.push_back(clip);
            }
        }
    }
    if (!voices.empty()) AudioManager::Instance().PlayVoice(Random::Instance().Pick(voices), 1, true);
}

// Keeps a reference to the row, which therefore has to outlive the preview.
ServantPreview::ServantPreview(const ServantMaster& master, std::function<void()> closeCallback)
    : master(master), closeCallback(std::move(closeCallback)) {
    illustContainer = Make<ServantLargeIllust>().UpdateIllust(master);
    // Has to run before the buttons are laid out, because it sets `servantSpine`, which decides
    // whether the story button is shown.
    storyContainer = MakeActorPage();
    illustButton = ui::Button(Text("UI_SERVANT_PREVIEW_ILLUST"), theme.tab).Named("preview_illust");
    storyButton = ui::Button(Text("UI_SERVANT_PREVIEW_ACTOR"), theme.tab).Named("preview_story");
    poseButton = ui::Button(Text("UI_SERVANT_PREVIEW_POSE"), theme.accent).Named("preview_pose");
    Button& randomVoiceButton =
        ui::Button(Text("UI_SERVANT_PREVIEW_VOICE"), theme.accent).Silent().Named("preview_voice");
    randomVoiceButton.Active(PreviewVoiceMasterManager::Instance().IsValid(master.preview_voice_id));

    Box& column =
        ui::Column(ui::Label(StringMasterManager::GetServantName(master.servant_id), theme.title).Centered(),
                   ui::Row(illustButton->OnClick([this] { OnIllustButton(); }),
                           storyButton->Active(bool(servantSpine)).OnClick([this] { OnStoryButton(); }))
                       .Equal(),
                   ui::Stack(illustContainer, storyContainer).Height(pageSize.y),
                   ui::Row(poseButton->OnClick([this] { OnAnimationChangeButton(); }),
                           randomVoiceButton.OnClick([this] { OnRandomVoiceButton(); }),
                           ui::Button(Text("UI_BUTTON_CLOSE")).Named("preview_close").OnClick([this] { OnClose(); }))
                       .Equal());
    Add(ui::Cover(column.Width(pageSize.x)).Tint(theme.backdrop));
    EditLayout().alignX = EditLayout().alignY = Align::Stretch;
    SetActive(false);
    // Forces a first pose, so the actor already has one when its page is first opened.
    AnimationUpdate(true);
    ShowPage(false);
}

Widget& ServantPreview::MakeActorPage() {
    Showcase& stand = ui::Showcase(actorZoom).Padding(0, actorLift);
    // With both a pose and a face in the table, the random picks in `AnimationUpdate` have rows to
    // draw from.
    if (ServantSpineMasterManager::Instance().IsValidStorySpine(master.preview_spine_name)) {
        servantSpine = stand.Show(Make<StoryCharacter>());
        servantSpine->Load(master.preview_spine_name);
    }
    Image& bg = ui::Image("Sprite/bg_story/story_bg_1").Width(pageSize.x).At(Anchor::Center);
    return ui::Stack(bg, stand).Clipped();
}

void ServantPreview::Show() {
    SetActive(true);
}

// Hides the preview before the callback runs, so a second call returns false and does not run the
// callback again.
bool ServantPreview::OnClose() {
    if (!IsActive()) return false;
    SetActive(false);
    if (closeCallback) closeCallback();
    return true;
}

// The pose button acts on the actor alone, so it is hidden with the actor's page.
void ServantPreview::ShowPage(bool isActorPage) {
    illustContainer->SetActive(!isActorPage);
    storyContainer->SetActive(isActorPage);
    illustButton->SetSelected(!isActorPage);
    storyButton->SetSelected(isActorPage);
    poseButton->SetActive(isActorPage);
}

void ServantPreview::OnStoryButton() {
    ShowPage(true);
    AnimationUpdate(false);
}

void ServantPreview::AnimationUpdate(bool forcePoseChange) {
    if (!servantSpine) return;
    const ServantSpineMasterManager& looks = ServantSpineMasterManager::Instance();
    // Despite its name, the chance that the pose stays.
    const int changePoseRate = ConstMasterManager::Instance().GetInt("SERVANT_PREVIEW_CHANGE_POSE_RATE", 20);
    // With a rate of 20, a draw of 20 keeps the pose and a draw of 21 changes it. The face is
    // drawn anew either way, and a draw may repeat the current look.
    if (forcePoseChange || Random::Instance().Range(0, 100) > changePoseRate) {
        servantSpine->ChangePose(looks.GetRandomStoryPose(master.preview_spine_name), true);
    }
    servantSpine->ChangeFace(looks.GetRandomStoryFace(master.preview_spine_name));
}

void ServantPreview::OnRandomVoiceButton() {
    const PreviewVoiceMaster* line = PreviewVoiceMasterManager::Instance().GetRandomVoice(master.preview_voice_id);
    if (line) AudioManager::Instance().PlayVoice(line->voice_name);
}
