/*
 * Makes sweeping changes to the save for the developer menus, and looks up single entries in it. A
 * change is handed to BetweenScenes, which registers it as the content of an empty scene and loads
 * that scene; the change ends by loading the next scene itself. The lookup asks for a key and then
 * for a type in two canvases, and reads the entry through Peek.
 */
#include "debug/save_tools.h"

#include <algorithm>

#include "app/ads/ad_manager.h"
#include "app/dialogs/input_canvas.h"
#include "app/dialogs/menu_dialog.h"
#include "app/download/asset_bundle_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/terms/term_manager.h"
#include "battle/stage/stage_save.h"
#include "debug/debug_data_master.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_store.h"
#include "foundation/save/save_wrapper.h"

namespace {

/// Leaves the scene for an empty one, and there makes the change, which must load the next.
void BetweenScenes(std::function<void()> change) {
    constexpr const char* emptyScene = "debug_interlude";
    if (AdManager* ads = AdManager::Existing()) ads->HideBanner();
    World::Instance().RegisterScene(emptyScene, std::move(change));
    SceneManager::LoadScene(emptyScene);
}

/// The typed getters would delete an entry of another kind, and store a missing date.
template <class T>
T Peek(const std::string& key) {
    const SaveStore::Entry& entry = SaveStore::Instance().Load(key);
    const T* value = entry.status == SaveFolder::Status::Found ? std::get_if<T>(&entry.value) : nullptr;
    // A missing key and an entry of another kind both give T(), so an int that was never saved
    // reads as 0.
    return value ? *value : T();
}

std::string ValueText(const std::string& key, const std::string& type) {
    if (type == "int") return std::to_string(Peek<int>(key));
    if (type == "float") return fmt::to_string(Peek<float>(key));
    if (type == "string") return Peek<std::string>(key);
    if (type == "datetime") return Peek<DateTime>(key).Format();
    if (type == "bool") return Peek<bool>(key) ? "True" : "False";
    return {};
}

} // namespace

void save_tools::LoadDataSet(std::string setName) {
    // A set without data stops here, before the scene is left or the save is touched.
    if (DebugDataMasterManager::Instance().Get(setName).empty()) return;
    BetweenScenes([setName] {
        // Read before RestoreData replaces the save, and written back after it, so that an
        // agreement to the terms outlasts the restore.
        const bool hadAgreed = !TermManager::IsTermUpdate();
        DebugDataMasterManager::Instance().RestoreData(setName);
        if (hadAgreed) TermManager::SaveReadTermVersion();
        AssetBundleManager::Instance().CheckAssetVersion([](AssetBundleManager::RESULT_TYPE content) {
            if (content == AssetBundleManager::RESULT_TYPE::NONE) return SceneManager::LoadScene("stage");
            AssetBundleManager::Instance().StartDownloadAssetBundle(SceneManager::FROM_TYPE::STAGE);
        });
    });
}

void save_tools::GoToStage(int stage) {
    BetweenScenes([stage] {
        // The save counts stages from 0: 5 is stored as 4, and 0 and 1 both as 0.
        GlobalSaveDataManager::SetCurrentStage(std::max(stage - 1, 0));
        StageSave::SetIsExistEnemy(false);
        SceneManager::LoadScene("stage");
    });
}

void save_tools::ResetAll() {
    BetweenScenes([] {
        SaveWrapper::DeleteAll();
        SceneManager::LoadScene("lang");
    });
}

void save_tools::ShowLocalData() {
    Spawn<InputCanvas>().SetDescText("変数名を入れてね").SetEnterCallback([](const std::string& key) {
        if (key.empty()) return;
        Spawn<InputCanvas>().SetDescText("変数の型を入れてね").SetEnterCallback([key](const std::string& type) {
            MenuDialog::SimpleShow(ValueText(key, text::ToLower(type)));
        });
    });
}
