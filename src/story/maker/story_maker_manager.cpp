/*
 * Runs the story maker scene by swapping between a title menu, an editor and a menu shown after
 * another player's story. Playing a story leaves the scene, so whatever must survive that is kept
 * in a shared Visit, which OnCreate reads to choose the screen to open. Button presses arrive as
 * names at one handler for each menu, and these open lists, start stories or send likes and
 * reports. SetMode puts each new screen in place of the last.
 */
#include "story/maker/story_maker_manager.h"

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/dialogs/input_canvas.h"
#include "app/widgets/text_lines.h"
#include "engine/scene/world.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/layers.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/share/share_manager.h"
#include "story/flow/story_flow.h"
#include "story/maker/story_maker_editor.h"
#include "story/maker/story_maker_lists.h"
#include "story/maker/story_maker_save.h"

namespace {

constexpr int longestCode = 16;
constexpr float emblemSide = 180;

/// What outlasts the scene while a story plays.
struct Visit {
    // SetMode writes this on each change of screen, and OnCreate reads it to open the editor again
    // after a reload.
    bool isEditing = false;
    // Set when another player's story starts, and cleared by the OnCreate that follows, so it
    // leads to the after-play menu once.
    bool isPlayOtherPlayerData = false;
    // The after-play menu takes the id for likes and reports from here, and replays and shares the
    // story from these two fields.
    ServerUserStoryData playingServerData;
    UserStoryData playingStoryData;
    /// Returns from the after-play menu since the last ad.
    int playCount = 0;
};

/// A menu under the story maker's emblem, whose buttons report their names.
class MenuScreen final : public Canvas {
public:
    using Handler = void (StoryMakerManager::*)(std::string_view buttonName);

    // The handler is a member function of the manager, so one class serves both menus. The buttons
    // are added to the panel by the caller.
    MenuScreen(std::string_view titleKey, std::string_view messageKey, Handler handler)
        : Canvas({layers::menu_ui}), handler(handler) {
        panel = ui::TitledPanel(
                    ui::TitlePlate(Text(titleKey)),
                    ui::Icon(SpriteLoader::LoadResourceIcon("labo_story_maker"), emblemSide).AlignX(Align::Center),
                    ui::Label(Text(messageKey)).Centered())
                    .Width(theme.dialogWidth);
        Add(*panel);
    }

    Button& MakeButton(std::string buttonName, std::string_view key, const ButtonStyle& style = theme.secondary) {
        // The click keeps its own copies of the handler and the name and goes through the
        // manager's instance, so it does not need this menu. That matters because a handler may
        // replace the screen the button is on.
        return ui::Button(Text(key), style).Named(buttonName).OnClick([handler = handler, buttonName] {
            (StoryMakerManager::Instance().*handler)(buttonName);
        });
    }

    Handle<Box> panel;

private:
    Handler handler;
};

// The optional action is handed to the dialog. Like uses it to build its menu again, while Report
// passes none and leaves the menu as it is.
void ShowRetry(std::function<void()> then = {}) {
    MenuDialog::SimpleShow(Text("UI_DIALOG_NETWORK_RETRY"), MenuDialog::SIZE::NORMAL, std::move(then));
}

} // namespace

void StoryMakerManager::OnCreate() {
    AdManager::Instance().isAutoInitBanner = false;
    Spawn<Canvas>(Sorting{layers::stage_bg})
        .Add(ui::Image(AssetBundleCache::Instance().LoadStoryBackground("story_bg_library")).Fill());

    Visit& visit = Shared<Visit>();
    // The editor is checked first, so a scene that was left while editing returns there whatever
    // the other flag says.
    if (visit.isEditing) return InitEditMode();
    // The exchange clears the flag as it reads it. Otherwise each later load of the scene would
    // open the after-play menu again.
    std::exchange(visit.isPlayOtherPlayerData, false) ? InitAfterPlayMode() : InitTitleMode();
}

// The caller has already spawned the new screen, and the old one is destroyed here. Every change
// of screen must pass through this method, or the old screen would stay and the Visit would hold
// the wrong state for the next load.
void StoryMakerManager::SetMode(MODE newMode, Canvas& newScreen) {
    if (screen) screen->Destroy();
    screen = newScreen;
    mode = newMode;
    Shared<Visit>().isEditing = mode == MODE::EDIT;
}

void StoryMakerManager::InitTitleMode() {
    auto& menu =
        Spawn<MenuScreen>("UI_LABO_STORY_MAKER", "UI_STORY_MAKER_WELCOME", &StoryMakerManager::OnTitleModeButtonClick);
    menu.panel->With(menu.MakeButton("watch_list_show", "UI_BUTTON_STORY_MAKER_WATCH", theme.primary),
                     menu.MakeButton("make", "UI_BUTTON_STORY_MAKER_MAKE", theme.accent),
                     ui::Row(menu.MakeButton("my_data_show", "UI_BUTTON_STORY_MAKER_MY_DATA"),
                             menu.MakeButton("like_list_show", "UI_BUTTON_STORY_MAKER_LIKE_LIST"))
                         .Equal(),
                     menu.MakeButton("code_input", "UI_BUTTON_STORY_MAKER_CODE_INPUT"), ui::Divider(),
                     menu.MakeButton("back", "UI_STORY_REPLAY_BACK").SetIcon("Sprite/ui/arrow_left"));
    SetMode(MODE::TITLE, menu);
    // This menu is also reached without a reload, for example from the after-play menu, so the
    // music that was playing is stopped before the menu's own starts.
    AudioManager::Instance().StopBgmImmediately();
    AudioManager::Instance().PlayBgm("tv");
}

void StoryMakerManager::InitEditMode() {
    AudioManager::Instance().StopBgmImmediately();
    SetMode(MODE::EDIT, Spawn<StoryMakerEditor>());
}

// Builds the menu from the saved liked and reported ids. Like calls it again after an answer, so
// the buttons always follow what has been saved.
void StoryMakerManager::InitAfterPlayMode() {
    const int id = Shared<Visit>().playingServerData.id;
    const bool isLiked = StoryMakerSave::IsAlreadyLiked(id);
    const bool isReported = StoryMakerSave::IsAlreadyReported(id);

    auto& menu = Spawn<MenuScreen>("UI_STORY_MAKER_AFTER_PLAY_TITLE", "UI_STORY_MAKER_AFTER_PLAY_BODY",
                                   &StoryMakerManager::OnAfterPlayModeButtonClick);
    Button& like = menu.MakeButton(
        "like", isLiked ? "UI_BUTTON_STORY_MAKER_LIKE_DONE" : "UI_BUTTON_STORY_MAKER_LIKE_SEND", theme.primary);
    Button& report =
        menu.MakeButton("report", isReported ? "UI_BUTTON_STORY_MAKER_REPORT_DONE" : "UI_BUTTON_STORY_MAKER_REPORT");
    // A story already liked or reported gets a button that can't be pressed, which keeps its id
    // from being sent and saved a second time from here.
    like.SetIcon("Sprite/ui/star").SetInteractable(!isLiked);
    report.SetInteractable(!isReported);
    menu.panel->With(like, ui::Label(Text("UI_STORY_MAKER_SHARE_RECOMMEND")).Ink(theme.gold).Centered().Active(isLiked),
                     menu.MakeButton("share", "UI_BUTTON_STORY_MAKER_SHARE", theme.accent).SetIcon("Sprite/ui/share"),
                     ui::Row(menu.MakeButton("replay", "UI_BUTTON_STORY_MAKER_REPLAY"), report).Equal(), ui::Divider(),
                     menu.MakeButton("back", "UI_BUTTON_STORY_MAKER_BACK").SetIcon("Sprite/ui/arrow_left"));
    SetMode(MODE::AFTER_PLAY, menu);
}

void StoryMakerManager::OnTitleModeButtonClick(std::string_view buttonName) {
    if (buttonName == "watch_list_show") return ShowList(Spawn<WatchListPanel>());
    if (buttonName == "my_data_show") return ShowList(Spawn<UserStoryPanel>());
    if (buttonName == "like_list_show") return ShowList(Spawn<LikedStoryPanel>());
    // The panels close through the action that ShowList sets. These names do the same for a caller
    // that works by button name.
    for (const char* hide : {"watch_list_hide", "my_data_hide", "like_list_hide"}) {
        if (buttonName == hide) return HideList();
    }
    if (buttonName == "code_input") return AskForCode();
    if (buttonName == "back") return Leave();
    if (buttonName != "make") return;

    // The limit itself is enough: stage 1000 opens the editor, and 999 brings the message below.
    if (GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= POST_ENABLE_MIN_STAGE) return InitEditMode();
    MenuDialog::SimpleShow(Text("UI_BBS_POST_NOT_ALLOW_STAGE_DESC", POST_ENABLE_MIN_STAGE));
}

void StoryMakerManager::OnAfterPlayModeButtonClick(std::string_view buttonName) {
    Visit& visit = Shared<Visit>();
    if (buttonName == "replay") return PlayOtherPlayerStory(visit.playingServerData, visit.playingStoryData);
    if (buttonName == "like") return Like();
    if (buttonName == "share") return OnStoryMenuPanelShare(visit.playingServerData, visit.playingStoryData, false);
    if (buttonName == "report") return Report();
    if (buttonName != "back") return;

    // An ad is shown on every second return: the first makes the count 1 and shows none, the
    // second makes it 2, shows one and sets it back to 0.
    if (++visit.playCount > 1) {
        AdManager::Instance().ShowInterstitial();
        visit.playCount = 0;
    }
    InitTitleMode();
}

// Any open list is closed first, so there is one at a time. The close action is set before the
// panel is shown, and Refresh then fills it.
void StoryMakerManager::ShowList(StoryListPanel& panel) {
    HideList();
    list = panel;
    panel.SetCloseAction([this] { HideList(); });
    panel.Show();
    panel.Refresh();
}

void StoryMakerManager::HideList() {
    if (list) list->Destroy();
}

void StoryMakerManager::AskForCode() {
    const auto onFetched = [this](const ServerUserStoryData& server) {
        // An answer whose body can't be decoded is reported to the player as a code that was not
        // found.
        if (const auto story = UserStoryData::Decode(server.body)) return PlayOtherPlayerStory(server, *story);
        MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_BACKUP_ERROR_TITLE"),
                               Text("UI_DIALOG_STORY_MAKER_CODE_NOTFOUND_BODY"));
    };
    Spawn<InputCanvas>()
        .SetDescText(Text("UI_STORY_MAKER_CODE_INPUT_DESC"))
        .SetCharacterLimit(longestCode)
        .SetEnterCallback([onFetched](const std::string& code) {
            // An empty entry sends no request and shows no message.
            if (!code.empty()) StoryMakerClient::GetFromCode(code, onFetched);
        });
}

void StoryMakerManager::Leave() {
    AudioManager::Instance().StopBgm(0.5s);
    // The ad waits for the fade to finish, and the scene changes half a second after the ad is
    // asked for.
    Spawn<FadeCoverCanvas>().ExecFadeOut([this] {
        AdManager::Instance().ShowInterstitial();
        After(0.5s, [] { SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STORY_MAKER); });
    });
}

// The story is taken by value and its pages are moved into the callback, so they outlast the list
// row or menu that started it. The current scene's name goes with them.
void StoryMakerManager::PlayStory(UserStoryData story) {
    FadeOut([pages = std::move(story.list)] {
        StoryFlow::Instance().ForcePlayOriginalStory(pages, SceneManager::CurrentSceneName());
    });
}

void StoryMakerManager::PlayOtherPlayerStory(const ServerUserStoryData& server, const UserStoryData& story) {
    Visit& visit = Shared<Visit>();
    // The Visit must be filled before PlayStory, because the scene that is loaded afterwards has
    // nothing else to build its menu from.
    visit.isPlayOtherPlayerData = true;
    // On a replay both arguments are these same Visit fields, so each is assigned to itself and
    // keeps its value.
    visit.playingServerData = server;
    visit.playingStoryData = story;
    PlayStory(story);
}

void StoryMakerManager::FadeOut(std::function<void()> callback) {
    AudioManager::Instance().StopBgm(0.2s);
    Spawn<FadeCoverCanvas>().ExecFadeOut(std::move(callback));
}

// Sends the like, records it, then offers to keep the story on the device. Each way through ends
// in InitAfterPlayMode, which shows the button in its new state.
void StoryMakerManager::Like() {
    // The callbacks hold this by reference, which works because the Visit lives longer than the
    // scene.
    const Visit& visit = Shared<Visit>();
    const auto offerToKeep = [this, &visit](int pressed) {
        if (pressed == MenuDialog::ok) {
            StoryMakerSave::AddLikeStoryDataList(visit.playingServerData, visit.playingStoryData);
            MenuDialog::SimpleShow(Text("UI_DIALOG_STORY_MAKER_LIKE_LIST_ADD_DONE_BODY"));
        }
        InitAfterPlayMode();
    };
    StoryMakerClient::ExecLike(visit.playingServerData.id, [this, &visit, offerToKeep](bool isDone) {
        if (!isDone) return ShowRetry([this] { InitAfterPlayMode(); });
        // The id is saved before the offer is made, so a player who declines to keep the story has
        // still liked it.
        StoryMakerSave::AddLikedList(visit.playingServerData.id);
        MenuDialog::CreateInstance()
            .SetDataOkCancelDialog("", Text("UI_DIALOG_STORY_MAKER_LIKE_DONE_BODY"))
            .Show(offerToKeep);
    });
}

// Nothing is sent until the player confirms. Success records the id and leads to the title menu
// without adding to the ad count; failure leaves the after-play menu open.
void StoryMakerManager::Report() {
    const int id = Shared<Visit>().playingServerData.id;
    const auto onAnswer = [this, id](bool isDone) {
        if (!isDone) return ShowRetry();
        StoryMakerSave::AddReportedList(id);
        MenuDialog::SimpleShow(Text("UI_DIALOG_STORY_MAKER_REPORT_DONE_BODY"), MenuDialog::SIZE::NORMAL,
                               [this] { InitTitleMode(); });
    };
    MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE)
        .SetDataOkCancelDialog("", Text("UI_DIALOG_STORY_MAKER_REPORT_BODY"))
        .Show([id, onAnswer](int pressed) {
            if (pressed == MenuDialog::ok) StoryMakerClient::ExecReport(id, onAnswer);
        });
}

void StoryMakerManager::OnStoryMenuPanelShare(const ServerUserStoryData& server, const UserStoryData& story,
                                              bool isSelf) {
    const std::vector<std::string> ways{Text("UI_BUTTON_STORY_MAKER_SHARE_TEXT")};
    ButtonMenuDialog::CreateInstance()
        .SetData(Text("UI_BUTTON_STORY_MAKER_SHARE"), ways, true)
        .Show([code = server.code, story, isSelf](int pressed) {
            if (pressed == 1) ExecTextShare(code, story, isSelf);
        });
}

void StoryMakerManager::ExecTextShare(std::string_view code, const UserStoryData& story, bool isSelf) {
    // The flag picks between two texts, and both are given the story's excerpt and its code.
    ShareManager::ShareText(
        Text(isSelf ? "SHARE_TEXT_STORY_MAKER" : "SHARE_TEXT_STORY_MAKER_OTHER", story.Excerpt(), code),
        Define::SHARE_URL(), ShareManager::SHARE_TYPE::ALL);
}
