/*
 * Starts the game from command-line arguments and checks what it refuses, which language it picks
 * and which downloaded bundles it keeps. Options turns arguments into LaunchOptions, a Game is
 * built from them, and the results are read from the managers that the running Game has filled.
 * Environment variables belong to the whole process and are read by the time Options returns, so a
 * Locale has to be in place before that call. Where a test needs a second start, the first Game is
 * closed in an inner scope and both use the same data folder.
 */
#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/command_line.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/assets/user_asset_bundle_data.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/zip.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// GoogleTest builds a new fixture for each test, so each begins with an empty folder of its own.
class Launching : public testing::Test {
protected:
    // Parses the arguments as the program would; LaunchArguments is tied to the line before Parse
    // and read after it.
    LaunchOptions Options(std::vector<std::string> arguments = {}) const {
        CommandLine line("game", "");
        LaunchArguments launch(line);
        // Without a --data argument the game gets the fixture's folder, which keeps a test away
        // from a real save.
        if (std::ranges::count(arguments, "--data") == 0) arguments.insert(arguments.end(), {"--data", folder.Path()});
        std::ostringstream complaint;
        EXPECT_FALSE(line.Parse(arguments, complaint, complaint)) << complaint.str();
        return launch.Options();
    }

    // Returns the full path, so that a file can be made in the middle of an argument list.
    std::string File(const std::string& name, std::string_view text) const {
        WriteFile(folder.Path() / name, text);
        return folder.Path() / name;
    }

    TempFolder folder;
};

TEST_F(Launching, WhatIsWrongIsNamedInOneMessage) {
    // The whole table is built before the first case runs, so the plain file es2 already lies in
    // the folder that the first five cases get by default, and their messages must still name
    // their own mistake. The last two cases put a file where a folder is needed: "file" as the
    // parent of the data folder, and es2 inside it.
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
        // Options is called inside the lambda, so a complaint counts whether it comes from reading
        // the arguments or from starting the game.
        EXPECT_THAT([&] { Game game(Options(wrong.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
    EXPECT_THAT([&] { Resources missing(folder.Path() / "nowhere"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("content is missing")));
}

/// Sets the locale variables for as long as it lives, those not named unset, and then puts back what they were.
class Locale final {
public:
    // Notes each old value before changing it. A variable that was unset gets no entry, which is
    // how the destructor knows to unset it again; one that was set but empty is noted as an empty
    // string.
    explicit Locale(std::map<std::string, std::string> values) {
        for (const char* name : names) {
            if (const char* value = std::getenv(name)) earlier[name] = value;
            const auto given = values.find(name);
            given == values.end() ? unsetenv(name) : setenv(name, given->second.c_str(), 1);
        }
    }
    ~Locale() {
        for (const char* name : names) {
            const auto value = earlier.find(name);
            value == earlier.end() ? unsetenv(name) : setenv(name, value->second.c_str(), 1);
        }
    }
    // A copy would put the old values back a second time, perhaps while another Locale is in
    // force.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    static constexpr std::array names{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> earlier;
};

// The last three cases fix the order of the variables. A French LC_ALL wins over two English ones;
// an empty LC_ALL is passed over and LC_MESSAGES gives ja; but LC_ALL=C counts as an answer, so
// the French LANG behind it is not asked.
TEST_F(Launching, ANewSaveSpeaksEnglishOnlyWhereTheSystemNamesEnglishOrNoLanguage) {
    const struct {
        std::map<std::string, std::string> locale;
        std::string code;
        std::string firstLanguage;
    } cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr", "ja"},
        {{{"LANG", "de_DE.UTF-8"}}, "de", "ja"},
        {{{"LANG", "zh_CN"}}, "zh", "ja"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja", "ja"},
        {{{"LANG", "en_US.UTF-8"}}, "en", "en"},
        {{{"LANG", "en_GB"}}, "en", "en"},
        {{{"LANG", "C"}}, "en", "en"},
        {{{"LANG", "C.UTF-8"}}, "en", "en"},
        {{{"LANG", "POSIX"}}, "en", "en"},
        {{}, "en", "en"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "en_US"}}, "fr", "ja"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}}, "ja", "ja"},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, "en", "en"},
    };
    for (const auto& [locale, code, firstLanguage] : cases) {
        const Locale system(locale);
        // A fresh folder for each case, because a saved language from the case before would decide
        // instead of the system.
        const TempFolder data;
        const LaunchOptions options = Options({"--data", data.Path()});
        // The device language keeps the system's own code, such as fr, while the game's language
        // below falls back to ja.
        EXPECT_EQ(options.settings.deviceLanguage, code) << testing::PrintToString(locale);
        const Game game(options);
        EXPECT_EQ(StringMasterManager::GetLangName(), firstLanguage) << testing::PrintToString(locale);
    }
}

// The French system alone would lead to ja, so en after the first start can only come from the
// argument. The second start asks for ja and still gets en, from the save.
TEST_F(Launching, TheLanguageArgumentDecidesForANewSaveAndTheSavedLanguageForAnyOther) {
    const Locale french(std::map<std::string, std::string>{{"LANG", "fr_FR.UTF-8"}});
    const TempFolder data;
    {
        const Game first(Options({"--data", data.Path(), "--lang", "en"}));
        EXPECT_EQ(StringMasterManager::GetLangName(), "en");
    }
    const Game later(Options({"--data", data.Path(), "--lang", "ja"}));
    EXPECT_EQ(StringMasterManager::GetLangName(), "en");
}

// Versions 1 and 7 are dropped even at stage 9999. Version 0 stays there, yet is dropped at stage
// 0, so both the version and the best stage count.
TEST_F(Launching, OnTheEmbeddedServerNoOldDownloadIsLeftToHideTheContent) {
    const struct {
        int heldVersion;
        int bestStage;
        bool isKeptUntilItsUpdate;
    } cases[] = {{1, 9999, false}, {7, 9999, false}, {0, 9999, true}, {0, 0, false}};
    for (const auto& [heldVersion, bestStage, isKeptUntilItsUpdate] : cases) {
        const TempFolder data;
        // Both starts share these options, so the second finds the save and the bundle that the
        // first left behind.
        const LaunchOptions options = Options({"--data", data.Path()});
        {
            const Game earlier(options);
            GlobalSaveDataManager::UpdateMaxStage(bestStage);
            const AssetBundleData old{"stamp", heldVersion, "other"};
            // The bundle's file and its record are both needed for a finished download. Index 0 is
            // the one bundle just listed, and SaveToFile must come before the scope ends, or the
            // next start would have no record to judge.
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
