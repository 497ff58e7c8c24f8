#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/command_line.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/assets/user_asset_bundle_data.h"
#include "foundation/save/global_save_data_manager.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/zip.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Launching : public testing::Test {
protected:
    LaunchOptions Options(std::vector<std::string> arguments = {}) const {
        CommandLine line("game", "");
        LaunchArguments launch(line);
        if (std::ranges::count(arguments, "--data") == 0) arguments.insert(arguments.end(), {"--data", folder.Path()});
        std::ostringstream complaint;
        EXPECT_FALSE(line.Parse(arguments, complaint, complaint)) << complaint.str();
        return launch.Options();
    }

    std::string File(const std::string& name, std::string_view text) const {
        WriteFile(folder.Path() / name, text);
        return folder.Path() / name;
    }

    TempFolder folder;
};

TEST_F(Launching, WhatIsWrongIsNamedInOneMessage) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--lang", "fr"}, "ja or en, not fr"},
        {{"--server", "example.org"}, "unlike example.org"},
        {{"--settings", File("cut.json", "{")}, "cut.json"},
        {{"--settings", File("typo.json", R"({"serverURL": ""})")}, "no setting serverURL"},
        {{"--settings", File("type.json", R"({"achievementIds": 3})")}, "setting achievementIds"},
        {{"--data", File("file", "") + "/data"}, "file/data cannot be written"},
        {{"--data", std::filesystem::path(File("es2", "")).parent_path()}, "cannot be written"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Game game(Options(wrong.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
    EXPECT_THAT([&] { Resources missing(folder.Path() / "nowhere"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("content is missing")));
}

TEST_F(Launching, OnTheEmbeddedServerNoOldDownloadIsLeftToHideTheContent) {
    const struct {
        int heldVersion;
        int bestStage;
        bool isKeptUntilItsUpdate;
    } cases[] = {{1, 9999, false}, {7, 9999, false}, {0, 9999, true}, {0, 0, false}};
    for (const auto& [heldVersion, bestStage, isKeptUntilItsUpdate] : cases) {
        const TempFolder data;
        const LaunchOptions options = Options({"--data", data.Path()});
        {
            const Game earlier(options);
            GlobalSaveDataManager::UpdateMaxStage(bestStage);
            const AssetBundleData old{"stamp", heldVersion, "other"};
            bundle_files::Store(old, Zip({{"file", "old"}}));
            UserAssetBundleData& record = UserAssetBundleData::Instance();
            record.UpdateNewAssetBundles({old});
            record.SetNewAssetBundleAsDownloaded(0);
            record.SaveToFile();
        }
        const Game game(options);
        EXPECT_EQ(UserAssetBundleData::Instance().HasAssetBundle("stamp"), isKeptUntilItsUpdate)
            << "version " << heldVersion << " at stage " << bestStage;
    }
}

} // namespace
