#include "foundation/assets/asset_bundle_cache.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/encoding.h"
#include "engine/core/misses.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/settings.h"
#include "support/rules_fixture.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Downloads : public RulesFixture {
protected:
    static AssetBundleCache& Cache() { return AssetBundleCache::Instance(); }
    static UserAssetBundleData& Recorded() { return UserAssetBundleData::Instance(); }

    static std::string Built(const std::string& name) {
        return ReadFile(Resources::ContentFolder() / "bundles" / (name + ".zip")).value();
    }

    // Offers one bundle, so it is the new one at index 0, and saves the record so that it survives
    // a Restart. A name already recorded at the same or a higher version would not be offered, and
    // nothing would be marked.
    static void MarkDownloaded(const AssetBundleData& bundle) {
        Recorded().UpdateNewAssetBundles({bundle});
        Recorded().SetNewAssetBundleAsDownloaded(0);
        Recorded().SaveToFile();
    }

    static void Install(const std::string& name, const std::string& bytes) {
        // A failed assertion returns from this helper alone, before the record is written, so a
        // bundle that was not stored is not marked as downloaded.
        ASSERT_TRUE(bundle_files::Store({name, 1, "abc"}, bytes));
        MarkDownloaded({name, 1, "abc"});
    }
};

TEST_F(Downloads, OnlyNewerSelectedAndSafelyNamedBundlesAreDue) {
    MarkDownloaded({"same", 2, "a"});
    MarkDownloaded({"older", 1, "a"});
    Restart();
    // Only the version decides: "same" is passed over although its hash differs. The last two
    // carry path parts in the name or the hash, and are refused before either can become part of a
    // path.
    const std::vector<AssetBundleData> offered = {
        {"same", 2, "b"}, {"older", 2, "b"}, {"new", 1, "b"}, {"../up", 1, "b"}, {"hash", 1, "/../.."}};
    const auto named = [](const char* name) { return Field(&AssetBundleData::file_name, name); };

    // The optional list narrows the offer to the names in it, so "older" is left out although it
    // is due.
    Recorded().UpdateNewAssetBundles(offered, std::vector<std::string>{"new"});
    EXPECT_THAT(Recorded().NewAssetBundles(), ElementsAre(named("new")));
    Recorded().UpdateNewAssetBundles(offered);
    EXPECT_THAT(Recorded().NewAssetBundles(), ElementsAre(named("older"), named("new")));

    // The list holds two bundles, so 2 and -1 are out of range and change nothing. Index 0 marks
    // "older".
    for (const int index : {2, -1, 0}) Recorded().SetNewAssetBundleAsDownloaded(index);
    Recorded().SaveToFile();
    // The entry for "older" is replaced in place by version 2, and "new" is absent because it was
    // not marked.
    EXPECT_EQ(Gunzip(ReadFile(dataFolder.Path() / "uab.ktj").value()),
              R"({"_downloadedAssetBundles":[{"file_name":"same","version":2,"hash":"a"},)"
              R"({"file_name":"older","version":2,"hash":"b"}]})");

    // An unreadable record leaves the game with an empty one instead of stopping it.
    WriteFile(UserAssetBundleData::SavePath(), "not gzip");
    Restart();
    EXPECT_FALSE(Recorded().HasAssetBundle("same"));
}

TEST_F(Downloads, ATableComesFromTheBundleBeforeTheBuiltInCopy) {
    const std::filesystem::path builtIn = dataFolder.Path() / "resources";
    WriteFile(builtIn / "Master/ConstMasterTableAsset.csv", "old");
    WriteFile(builtIn / "Master/OtherMasterTableAsset.csv", "only built in");
    // Swaps the built-in resources for a folder the test fills itself, so the two sources can hold
    // different text.
    Registry::Current().Provide(std::make_shared<Resources>(builtIn));
    EXPECT_EQ(Cache().LoadDataTable("ConstMasterTable"), "old");

    Install("master", Built("master"));
    EXPECT_THAT(Cache().LoadDataTable("ConstMasterTable").value(), HasSubstr("ASSET_DOWNLOAD_MIN_STAGE"));
    // The bundle has no such table, so the lookup goes on to the built-in copy even though the
    // bundle is installed.
    EXPECT_EQ(Cache().LoadDataTable("OtherMasterTable"), "only built in");
}

TEST_F(Downloads, ABundleWhoseFileIsGoneIsFetchedAgainUntilItOpens) {
    TestServer server;
    Settings::Instance().contentUrl = server.Url();
    // Only the record is written. The cache finds no file behind it and asks the server, at a path
    // made of the name and the hash.
    MarkDownloaded({"stamp", 1, "abc"});
    server.AnswerWith("release/android/stamp-abc", "not a bundle");
    EXPECT_TRUE(Cache().LoadStamp("stamp_01")) << "the built-in copy stands in";
    EXPECT_FALSE(Cache().IsLoaded("stamp"));

    server.Mend();
    // The bad answer was not kept as the bundle, so the next lookup asks again and this time gets
    // one that opens.
    server.AnswerWith("release/android/stamp-abc", Built("stamp"));
    EXPECT_TRUE(Cache().LoadStamp("stamp_01"));
    EXPECT_TRUE(Cache().IsLoaded("stamp"));

    server.Stop();
    Cache().Unload();
    EXPECT_EQ(Cache().LoadStamp("unknown").Name(), "stamp_01");
}

TEST_F(Downloads, EveryStandInExistsAndItsUseIsReported) {
    // A braced list needs a single element type, so the loaders are grouped by signature. Taking
    // the misses on every pass keeps one loader's report out of the next one's check.
    for (const auto load : {&AssetBundleCache::LoadStageBackground, &AssetBundleCache::LoadStoryBackground,
                            &AssetBundleCache::LoadGachaBanner, &AssetBundleCache::LoadHardQuestBanner,
                            &AssetBundleCache::LoadTournamentBanner, &AssetBundleCache::LoadBountyBanner}) {
        EXPECT_TRUE((Cache().*load)("unknown"));
        EXPECT_THAT(Misses::Take(), ElementsAre(HasSubstr("unknown")));
    }
    for (const auto load :
         {&AssetBundleCache::LoadArtifactIconFrame, &AssetBundleCache::LoadArtifactIconBackground,
          &AssetBundleCache::LoadCharacterIconFrame, &AssetBundleCache::LoadCharacterIconBackground,
          &AssetBundleCache::LoadCharacterIllustFrame, &AssetBundleCache::LoadCharacterIllustBackground}) {
        EXPECT_TRUE((Cache().*load)(999));
        EXPECT_THAT(Misses::Take(), ElementsAre(HasSubstr("999")));
    }
    for (const auto load : {&AssetBundleCache::LoadSdCharacterPrefab, &AssetBundleCache::LoadEnemy}) {
        EXPECT_TRUE((Cache().*load)("unknown"));
        EXPECT_THAT(Misses::Take(), ElementsAre(HasSubstr("unknown")));
    }
    EXPECT_TRUE(Cache().LoadTournamentIcon(1));
    for (const auto type : EnumValues<CommonSpriteLoader::RESOURCE_TYPE>()) EXPECT_TRUE(CommonSpriteLoader::Load(type));
}

TEST_F(Downloads, EnemiesDropTheirWordFromBundleNamesUnlessNumbered) {
    EXPECT_EQ(AssetBundleCache::EnemyBundleName("enemy_boss_3"), "sd_boss_3");
    EXPECT_EQ(AssetBundleCache::StoryCharacterBundleName("enemy_boss_3"), "story_character_boss_3");
    // Dropping the word would leave just "1", so a purely numbered enemy keeps it, while
    // enemy_boss_3 becomes boss_3.
    EXPECT_EQ(AssetBundleCache::StoryCharacterBundleName("enemy_1"), "story_character_enemy_1");
}

} // namespace
