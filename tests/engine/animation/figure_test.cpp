/*
 * Loads figures and checks how they are drawn: first those in the Prefab folder, then a signpost
 * that the test itself builds into bundles. Figure::Load joins a picture to its rig, which may lie
 * in another bundle. The checks on the signpost run in sequence on one figure, so the later ones
 * rely on the flip, skin and animation set before them.
 */
#include "engine/animation/figure.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/misses.h"
#include "engine/render/renderer.h"
#include "support/built_content.h"
#include "support/scene_fixture.h"

namespace {

using FigureTest = SceneFixture;

TEST_F(FigureTest, EveryBuiltInFigureLoads) {
    namespace fs = std::filesystem;
    const fs::path resources = Resources::ContentFolder() / "resources";
    for (fs::path file : fs::recursive_directory_iterator(resources / "Prefab")) {
        if (file.extension() != ".json") continue;
        const Figure* figure = Figure::Load(file.replace_extension().lexically_relative(resources).string());
        ASSERT_TRUE(figure) << file;
        EXPECT_GT(figure->Height(), 0) << file;
    }
    EXPECT_FALSE(Figure::Load("Prefab/servant/nobody"));
    // Still empty after the failed load above: a missing figure is told by the result alone.
    EXPECT_THAT(Misses::Take(), testing::IsEmpty());
}

/// A red arm, 100 long, that points right from a shoulder 50 above the feet and out of the figure's frame.
constexpr std::string_view signpost = R"(
<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" data-rig="post" data-pivot="40 100" data-skin="plain">
  <g id="arm" data-bone="arm" data-pivot="40 50"><rect x="40" y="40" width="100" height="20" fill="#f00"/></g>
  <g id="hand" data-bone="hand" data-skin="gloved"><rect x="120" y="40" width="20" height="20" fill="#00f"/></g>
  <g id="lamp" data-bone="root" data-hidden="true"><rect x="0" y="80" width="20" height="20" fill="#0f0"/></g>
  <g id="tip" data-bone="hand" data-marker="140 50"/>
</svg>)";
constexpr std::string_view postRig = R"({
  "bones": {"root": null, "arm": "root", "hand": "arm"},
  "animations": {"raise": {"length": 1, "bones": {"arm": {"rotate": [[0, 90]]}}, "parts": {"lamp": {"alpha": [[0, 1]]}}}}
})";

TEST_F(FigureTest, AFigureFromABundleIsDrawnAsItIsPosed) {
    const BuiltContent content;
    content.Write("figures/props/signpost.svg", signpost);
    content.Write("figures/rigs/post.json", postRig);
    content.Write("bundles.csv", "folder,bundle,built_in\nfigures/*,,false\n");
    ASSERT_EQ(content.Build(), "");
    const auto props = Bundle::FromFile(content.Output("bundles/props.zip"));
    const auto rigs = Bundle::FromFile(content.Output("bundles/rigs.zip"));
    // The rig lies in the other bundle, so the picture alone cannot be loaded.
    EXPECT_FALSE(Figure::Load(*props, "signpost"));
    Figure* figure = Figure::Load(*props, "signpost", rigs.get());
    ASSERT_TRUE(figure);
    Spawn().Add(*figure);

    const auto at = [](float x, float y) {
        return Renderer::Instance().Capture(Rect::Around({x, y}, {2, 2})).At(0, 0);
    };
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Canvas points count from the pivot at 40,100. 90 to the right is 130 in the picture, past
    // its width of 120, so the arm is drawn beyond the frame. It is red there because the blue
    // hand belongs to the other skin.
    EXPECT_EQ(at(90, 50), red);
    EXPECT_NE(at(-30, 10), green);
    EXPECT_NEAR(figure->Height(), 0.6, 0.02);
    EXPECT_NEAR(figure->PosedBounds().max.y, 0.6, 0.02);

    figure->SetFlipX(true);
    // The tip lies 140 - 40 = 100 points from the pivot, which is 1 unit; the flip makes it -1.
    EXPECT_NEAR(figure->Marker("tip")->position.x, -1, 0.001);
    const Node& held = figure->Marker("tip")->Create();
    figure->SetSkin("gloved");
    figure->GetAnimator().Play("raise");
    Pass(0.2s);
    // The shoulder is 50 above the feet and the arm 100 long, so the raised tip is at 150 points.
    // A node created on the marker goes with it.
    EXPECT_NEAR(held.WorldPosition().y, 1.5, 0.001);
    EXPECT_NEAR(figure->PosedBounds().max.y, 1.5, 0.02) << "the raised arm reaches above the figure at rest";
    EXPECT_NEAR(figure->Height(), 0.6, 0.02);
    EXPECT_EQ(at(0, 100), red);
    EXPECT_EQ(at(0, 140), blue);
    // The lamp shows because raise sets its alpha to 1, and at 30 instead of -30 because of the
    // flip.
    EXPECT_EQ(at(30, 10), green);

    figure->Flash();
    EXPECT_EQ(at(0, 100), Pixel::Of(Color()));
    Pass(0.2s);
    EXPECT_EQ(at(0, 100), red);
}

} // namespace
