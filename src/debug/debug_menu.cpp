/*
 * Draws the developer menus of the title, story and story maker scenes, and the translators'
 * shortcut. The functions at the end spawn a menu only in its debug mode. On every GUI pass
 * `OnGui` calls the menu's `DrawMenu`, unless a dialog is open. There `Pressed` both draws a
 * button and reports its click, so the order of the calls is the layout and each action stands
 * right behind its button.
 */
#include "debug/debug_menu.h"

#include "app/dialogs/input_canvas.h"
#include "app/dialogs/menu_dialog.h"
#include "app/pop_ups/pop_up_dialog.h"
#include "app/scenes/scene_manager.h"
#include "debug/save_tools.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "platform/system_screen.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/maker/story_maker_save.h"
#include "story/player/story_manager.h"

namespace {

constexpr Vec2 belowTheTopRow{0, -70};
constexpr float buttonWidth = 200;

class TitleDebugManager final : public DebugMenu {
    void DrawMenu() override {
        Window(Anchor::TopLeft, belowTheTopRow);
        for (const char* scene : {"stage", "story", "story_maker", "test"}) {
            if (Pressed(scene, buttonWidth)) SceneManager::LoadScene(scene);
        }
        Line("");
        // Removes this menu object for good; it returns only when `AddTitleDebugMenus` spawns a
        // new one.
        if (Pressed("Hide Debug Menu", buttonWidth)) Destroy();
        Line("");
        Line("");
        if (Pressed("Show User Data", buttonWidth)) ShowGachaHistory();
        if (Pressed("Show Local Data", buttonWidth)) save_tools::ShowLocalData();
    }

    static void ShowGachaHistory() {
        const std::vector<std::string> history = SaveWrapper::GetStringList("GACHA_RESULT_LIST_SAVE_KEY");
        std::string body = "【ガチャ履歴】\n";
        for (const std::string& entry : history) body += entry + '\n';
        body += "記録にあるガチャ回数:" + std::to_string(history.size()) + '\n';
        MenuDialog::SimpleShow(body, MenuDialog::SIZE::LARGE);
    }
};

class StoryDebugManager final : public DebugMenu {
public:
    // Collects the ids once, in table order, which is therefore the order in which the arrows and
    // keys step.
    StoryDebugManager() {
        for (const StoryConditionMaster& row : StoryConditionMasterManager::Instance().GetAll()) {
            storyIdList.push_back(row.story_id);
        }
    }

private:
    static constexpr float keyRepeatSec = 0.05f;

    // Steps through the stories while an arrow key is held. After each step the timer has to run
    // out first: at 0.02 seconds a frame it goes from 0.05 to 0.03, 0.01 and -0.01, and the next
    // step comes on the fourth frame. Left wins if both keys are held.
    void Update() override {
        if (timer > 0) {
            timer -= Time::Delta();
            return;
        }
        const Input& input = Input::Instance();
        const int step = input.IsKeyHeld(Key::Left) ? -1 : input.IsKeyHeld(Key::Right) ? 1 : 0;
        if (step == 0) return;
        storyId = Neighbour(storyIdList, storyId, step);
        timer = keyRepeatSec;
    }

    void DrawMenu() override {
        Window(Anchor::TopLeft, belowTheTopRow);
        // `Chooser` changes `storyId` in place, but the caption is built before the call, so a new
        // number shows from the next pass on.
        if (Chooser(storyIdList, storyId, "Play " + std::to_string(storyId), buttonWidth, ">>")) {
            StoryFlow::Instance().DebugPlayStory(storyId);
        }
        StoryManager& player = StoryManager::Instance();
        if (Pressed("Text Speed Max", buttonWidth)) player.textDispSec = 0;
        if (Pressed("Skip to End", buttonWidth)) player.state = StoryManager::STATE::SCENE_CHANGE;
        if (Pressed("Go to Stage", buttonWidth)) SceneManager::LoadScene("stage");
        if (Pressed("Hide", buttonWidth)) Destroy();
    }

    std::vector<int> storyIdList;
    // Starts at the story being played, so the first step leads to its neighbour in the list.
    int storyId = StoryFlow::GetPlayingStoryId();
    float timer = 0;
};

class StoryMakerDebugManager final : public DebugMenu {
    void DrawMenu() override {
        Window(Anchor::TopLeft, belowTheTopRow);
        if (Pressed("Reset Post Date", buttonWidth)) StoryMakerSave::DebugResetIntervalDate();
    }
};

/// Opens the whole game to a translator, who must see every text.
class TranslateDebugManager final : public DebugMenu {
    void DrawMenu() override {
        using enum GameMoney::TYPE;
        // Until the click this menu is a single button and changes nothing.
        if (!Pressed("Debug Mode", buttonWidth)) return;
        // Lets the shortcut run once, so the amounts are not added again. The rest of the method
        // uses no member of this object.
        Destroy();
        // Adds to the balances the player already has, unlike the maximum stage below, which is
        // set.
        for (const GameMoney::TYPE wallet : {IAP_ITEM, GOD_BALL, RELIC}) GameMoney::Add(1'000'000, wallet);
        GlobalSaveDataManager::DebugSetMaxStage(4000);
        for (const StoryConditionMaster& row : StoryConditionMasterManager::Instance().GetAll()) {
            GlobalSaveDataManager::SetStoryFlag(row.story_id, true);
        }
        // Comes last, so that the next scene starts with the wallets, stage and story flags
        // already changed.
        SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STAGE);
    }
};

} // namespace

// Final in `DebugMenu`, so no menu can bypass the check. The search runs on every pass, and the
// menu comes back by itself once the last of these windows is gone.
void DebugMenu::OnGui() {
    const World& world = World::Instance();
    const bool isDialogOpen = world.Find<MenuDialog>() || world.Find<PopUpDialog>() || world.Find<InputCanvas>() ||
                              world.Find<platform::SystemScreen>();
    if (!isDialogOpen) DrawMenu();
}

void NotDebugDestroyObj::OnStart() {
    // Destroys the whole node that carries this component, not just the component.
    if (!Define::DEBUG_MODE()) GetNode().Destroy();
}

// The two modes are checked independently, so with both on both menus are spawned.
void AddTitleDebugMenus() {
    if (Define::DEBUG_MODE()) Spawn<TitleDebugManager>();
    if (Define::DEBUG_TRANSLATE_MODE()) Spawn<TranslateDebugManager>();
}

void AddStoryDebugMenu() {
    if (Define::DEBUG_MODE()) Spawn<StoryDebugManager>();
}

void AddStoryMakerDebugMenu() {
    if (Define::DEBUG_MODE()) Spawn<StoryMakerDebugManager>();
}
