/*
 * Runs the scene for watching stories again. On creation it stops the music, spawns the panel and
 * the servant dialog, and fills the list for the remembered tab. A tab click moves the shared
 * bookmark, and UpdateMenuPanel rebuilds the list from it with the builder for that tab. Main and
 * special stories and the way back leave through FadeOut, which lets only the first request pass;
 * a servant's story starts from the dialog without it.
 */
#include "story/replay/story_replay_manager.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/panels/scroll_menu_panel.h"
#include "battle/dungeon/dungeon_master.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_roster.h"
#include "collection/servant/servant_select_button.h"
#include "engine/ui/toggle.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/save/global_save_data_manager.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/flow/story_master.h"
#include "story/replay/character_story_dialog.h"
#include "story/replay/story_replay_menu_container.h"

namespace {

using TAB = StoryReplayManager::TAB;

/// In the order of `TAB`. They are the buttons' names too.
constexpr std::array<std::string_view, 4> tabNames{"stage", "prestage", "character", "special"};
constexpr int servantColumns = 4;
constexpr Seconds musicFade = 0.2s;

// Held through Shared rather than in the manager, so the choice does not depend on one manager's
// lifetime. A fresh bookmark starts on the stage tab.
struct Bookmark {
    TAB currentTab = TAB::STAGE;
};

const DungeonMaster& MainDungeon() {
    return DungeonMasterManager::Instance().GetDefaultData();
}

// The flag is looked up under the main dungeon's id for special stories as well as main ones.
bool IsSeen(int storyId) {
    return GlobalSaveDataManager::GetStoryFlag(storyId, MainDungeon().dungeon_id);
}

} // namespace

/// The whole screen: the tabs, the list and the way back.
class StoryReplayPanel final : public ScrollMenuPanel {
public:
    // The tabs, the close action and the back button all call the manager through this reference,
    // so it must stay valid for as long as the panel can be used.
    explicit StoryReplayPanel(StoryReplayManager& manager)
        : ScrollMenuPanel(Text("UI_CONFIG_STORY_REPLAY"), Form::Tab) {
        cover->DestroyChildren();
        cover->Add(ui::Image(AssetBundleCache::Instance().LoadStoryBackground("story_bg_1")).Fill());
        sheet->Height(theme.dialogMaxHeight).At(Anchor::Center);

        // These must keep the order of tabNames and TAB. The index of a clicked title picks the
        // name, and the name's position becomes the TAB, so a title out of place would open
        // another tab's list.
        const std::vector<std::string> titles{Text("UI_STORY_REPLAY_TAB_STAGE"), Text("UI_STORY_REPLAY_TAB_PRESTAGE"),
                                              Text("UI_STORY_REPLAY_TAB_CHARACTER"),
                                              Text("UI_STORY_REPLAY_TAB_SPECIAL")};
        AddHeader(tabs = ui::Tabs(titles).OnChange([&manager](int index) { manager.OnTabClick(tabNames[index]); }));
        tabs->Padding({.top = theme.gapSmall});
        for (int i = 0; i < std::ssize(tabNames); ++i) tabs->Tab(i).name = tabNames[i];

        const auto goBack = [&manager] { manager.OnBackButtonClick(); };
        SetCloseAction(goBack);
        AddFooter(ui::Button(Text("UI_STORY_REPLAY_BACK"))
                      .SetIcon("Sprite/ui/arrow_left")
                      .AlignX(Align::Center)
                      .Named("back")
                      .OnClick(goBack));
    }

    /// Raises the tab's button, lowers the others, and empties the list.
    void BeginTab(TAB tab) {
        // Comes before the loop, which asks for the selected tab to decide which button to raise.
        // Even if selecting reports a change, OnTabClick finds the bookmark already on this tab
        // and stops.
        tabs->Select(static_cast<int>(tab));
        for (int i = 0; i < std::ssize(tabNames); ++i) {
            Tween(tabs->Tab(i)).MoveTo({0, i == tabs->Selected() ? theme.gapSmall : 0}, 0.12s);
        }
        Rows().DeleteAllMenuItemObjs();
        // Servants stand four to a row and stories one. The text for an empty list is blanked
        // here, and UpdateMenuPanel sets the tab's own afterwards.
        Rows().Columns(tab == TAB::CHARACTER ? servantColumns : 1).EmptyText("");
        SetScrollPos(1);
    }

private:
    Handle<Tabs> tabs;
};

void StoryReplayManager::OnCreate() {
    AudioManager::Instance().StopBgmImmediately();
    panel = Spawn<StoryReplayPanel>(*this);
    panel->Show();
    characterStoryDialog = Spawn<CharacterStoryDialog>();
    // Set before the dialog can be shown, because its rows copy the callback when they are made.
    characterStoryDialog->OnStoryPlay = [this](int storyId) { OnServantSelectBttonClick(storyId); };
    UpdateMenuPanel();
}

void StoryReplayManager::OnTabClick(std::string_view tabName) {
    // A known name becomes a TAB by its position: "character" is at 2, which is TAB::CHARACTER. If
    // the bookmark already held that tab, the list is left as it is. An unknown name leaves the
    // bookmark alone and goes on to the rebuild.
    if (const auto named = std::ranges::find(tabNames, tabName); named != tabNames.end()) {
        const auto tab = static_cast<TAB>(named - tabNames.begin());
        if (std::exchange(Shared<Bookmark>().currentTab, tab) == tab) return;
    }
    UpdateMenuPanel();
}

void StoryReplayManager::UpdateMenuPanel() {
    const TAB tab = Shared<Bookmark>().currentTab;
    // Must run before the switch, since it empties the list and blanks the text that the cases
    // then set.
    panel->BeginTab(tab);
    switch (tab) {
    case TAB::STAGE:
        panel->Rows().EmptyText(Text("UI_STORY_REPLAY_EMPTY_STAGE"));
        return CreateDefaultStoryContent(StoryConditionMaster::afterBoss);
    case TAB::PRESTAGE:
        panel->Rows().EmptyText(Text("UI_STORY_REPLAY_EMPTY_PRESTAGE"));
        return CreateDefaultStoryContent(StoryConditionMaster::afterRebirth);
    case TAB::CHARACTER:
        panel->Rows().EmptyText(Text("UI_STORY_REPLAY_EMPTY_CHARACTER"));
        return CreateCharacterStoryContent();
    case TAB::SPECIAL:
        panel->Rows().EmptyText(Text("UI_STORY_REPLAY_EMPTY_SPECIAL"));
        return CreateSpecialStoryContent();
    }
}

void StoryReplayManager::CreateDefaultStoryContent(std::string_view conditionType) {
    const StoryConditionMasterManager& conditions = StoryConditionMasterManager::Instance();
    for (const auto* condition :
         conditions.GetListFromTypeAndGroupId(conditionType, MainDungeon().story_condition_group_id)) {
        // Unseen stories are left out rather than shown locked, so the list can end up empty and
        // show the tab's text instead.
        if (!IsSeen(condition->story_id)) continue;
        auto& row = panel->Rows().CreateMenuItemAndGet<StoryReplayMenuContainer>();
        row.SetData(*condition, StoryMasterManager::Instance().GetStoryData(condition->story_id));
        row.SetPlayButtonClickCallback([this](int storyId) { OnPlayButtonClick(storyId); });
    }
}

void StoryReplayManager::CreateCharacterStoryContent() {
    for (const ServantMaster* servant : ServantMasterManager::Instance().GetDictionaryOpenList()) {
        // A servant needs both story levels and an icon that loads; without either there is no
        // button.
        if (servant->story_levels.empty() || !AssetBundleCache::Instance().LoadCharacterIcon(servant->servant_id))
            continue;
        panel->Rows().AddAndGetMenuItemFromObject(
            ServantSelectButton::GetSelectButton(servant->servant_id, [this, servant](int servantId) {
                // The level is read at the click, not when the list is built, so the dialog locks
                // its rows by the level of that moment. The captured pointer must stay valid as
                // long as the button does.
                characterStoryDialog->Show(*servant, ServantRoster::GetServantLv(servantId));
            }));
    }
}

void StoryReplayManager::CreateSpecialStoryContent() {
    const StoryMasterManager& stories = StoryMasterManager::Instance();
    for (const int id : stories.GetSpecialStoryIdList()) {
        if (!IsSeen(id)) continue;
        auto& row = panel->Rows().CreateMenuItemAndGet<StoryReplayMenuContainer>();
        // The title's key is made from the id: story 3 uses
        // "UI_STORY_REPLAY_TITLE_SPECIAL_NAME_3".
        row.SetStoryData(id, stories.GetSpecialData(id),
                         Text("UI_STORY_REPLAY_TITLE_SPECIAL_NAME_" + std::to_string(id)));
        row.SetPlayButtonClickCallback([this](int storyId) { OnClickSpecialStoryPlayButton(storyId); });
    }
}

void StoryReplayManager::OnPlayButtonClick(int storyId) {
    // The id is captured by value because the callback goes to the fade cover and may run after
    // this call has returned.
    FadeOut([storyId] { StoryFlow::Instance().ForcePlayReplayStory(storyId, SceneManager::CurrentSceneName()); });
}

void StoryReplayManager::OnClickSpecialStoryPlayButton(int storyId) {
    FadeOut([storyId] { StoryFlow::Instance().PlaySpecialStory(storyId, SceneManager::CurrentSceneName()); });
}

void StoryReplayManager::OnServantSelectBttonClick(int storyId) {
    // Id 0 starts nothing. Other ids start their story straight away, without the fade.
    if (storyId != 0) StoryFlow::Instance().ForcePlayCharacterStory(storyId, SceneManager::CurrentSceneName());
}

void StoryReplayManager::OnBackButtonClick() {
    FadeOut([] { SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STORY_REPLAY); });
}

void StoryReplayManager::FadeOut(std::function<void()> callback) {
    // The first caller sets the flag and goes on; later ones return here and their callbacks are
    // dropped. Nothing in this class clears the flag, as each callback passed in leads out of the
    // scene.
    if (std::exchange(isLeaving, true)) return; // the cover keeps out taps, but not the back key
    AudioManager::Instance().StopBgm(musicFade);
    Spawn<FadeCoverCanvas>().ExecFadeOut(std::move(callback));
}
