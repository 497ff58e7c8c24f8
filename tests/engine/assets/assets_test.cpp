/*
 * Exercises the loading of zipped bundles, downloaded pictures and resource folders, with each
 * input built by the test in memory or in a temporary folder. Zip makes the bytes,
 * Bundle::FromBytes opens them, and unusable input is expected to give an empty result, except for
 * a resources folder that does not exist, which throws. The scene fixture is there because a
 * loaded sprite is also drawn and its pixel read back.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/misses.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_node.h"
#include "support/scene_fixture.h"
#include "support/temp_folder.h"
#include "support/zip.h"

namespace {

constexpr Pixel green{0, 255, 0, 255};

class Assets : public SceneFixture {
protected:
    TempFolder folder;
};

TEST_F(Assets, ASpriteOutlivesItsBundleAndBadLinesArePassedOver) {
    // One line is usable: "short" lacks columns, "flat" has width 0, and "pageless" names a page
    // the zip does not hold.
    std::shared_ptr<Bundle> bundle = Bundle::FromBytes(Zip({
        {"page.png", Bitmap(8, 8, green).EncodePng()},
        {"sprites.tsv",
         "stamp_01\tpage.png\t0\t0\t8\t8\t40\t20\t10\t20\t1\t2\t3\t4\n"
         "short\tpage.png\t0\n"
         "flat\tpage.png\t0\t0\t8\t8\t0\t20\t0\t0\t0\t0\t0\t0\n"
         "pageless\tnone.png\t0\t0\t8\t8\t4\t4\t0\t0\t0\t0\t0\t0\n"},
    }));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadSprites().size(), 1u);
    EXPECT_FALSE(bundle->LoadSprite("short"));
    // The exact list shows that LoadSprites records nothing for the lines it passes over, while
    // asking for a bad sprite by name does.
    EXPECT_THAT(Misses::Take(), testing::ElementsAre("picture: short"));

    const Sprite stamp = bundle->LoadSprite("stamp_01");
    bundle.reset();
    // Size 40 by 20 with the pivot 10 from the left and 20 from the top puts the left edge at -10
    // and the bottom at 0.
    EXPECT_EQ(stamp.Bounds(), (Rect{{-10, 0}, {30, 20}}));
    EXPECT_EQ(stamp.Slices(), (Slice{1, 2, 3, 4}));
    Spawn<SpriteNode>(stamp);
    EXPECT_EQ(Renderer::Instance().Capture({{20, 10}, {21, 11}}).At(0, 0), green);
}

TEST_F(Assets, ADamagedOrSwollenBundleGivesNothing) {
    std::string zipped = Zip({{"table.csv", "id,price"}, {"empty.csv", ""}});
    EXPECT_EQ(Bundle::FromBytes(zipped)->Read("table.csv"), "id,price");
    EXPECT_EQ(Bundle::FromBytes(zipped)->Read("empty.csv"), "");
    for (const std::string& bytes : {std::string(), std::string("<html>"), zipped.substr(0, zipped.size() / 2)}) {
        EXPECT_FALSE(Bundle::FromBytes(bytes));
    }
    // Finding the word needs an archive stored uncompressed. The changed byte breaks the entry's
    // checksum, so the bundle still opens and the damage shows at Read.
    zipped[zipped.find("price")] = 'P';
    EXPECT_FALSE(Bundle::FromBytes(zipped)->Read("table.csv"));
    // 33 MiB of zeros deflate to a tiny file, so the refusal has to go by unpacked size.
    EXPECT_FALSE(Bundle::FromBytes(Zip({{"bomb", std::string(33 << 20, 0)}}, ZIP_CM_DEFLATE))->Read("bomb"));
}

TEST_F(Assets, DownloadedPicturesMustBeWholeAndOfSaneSize) {
    const std::string png = Bitmap(30, 20, green).EncodePng();
    EXPECT_EQ(Sprite::Decode(png).Size(), Vec2(30, 20));
    const std::string tooWide = Bitmap(Bitmap::maxSide + 1, 1).EncodePng();
    // The length is given because the literal holds a zero byte, where a plain C string would end.
    const std::string tooWideJpeg("\xff\xd8\xff\xc0\x00\x11\x08\x7f\xff\x7f\xff", 11);
    for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), tooWide, tooWideJpeg}) {
        EXPECT_FALSE(Sprite::Decode(bytes));
    }
}

TEST_F(Assets, ResourcesStayInsideTheirFolder) {
    const std::filesystem::path inner = folder.Path() / "resources";
    // This must come before the WriteFile calls, which bring the folder into being.
    EXPECT_THROW(Resources{inner}, std::runtime_error);
    WriteFile(inner / "Master/table.csv", "id");
    WriteFile(folder.Path() / "secret", "key");
    Resources resources(inner);
    EXPECT_EQ(resources.Read("Master/table.csv"), "id");
    EXPECT_FALSE(resources.Read("../secret"));
    // Joining an absolute path to a folder with std::filesystem drops the folder, so this form
    // needs refusing as much as "..". The file exists, so absence is not the reason for false.
    EXPECT_FALSE(resources.Has((folder.Path() / "secret").string()));
}

} // namespace
