/*
 * Builds the title canvas once, in the constructor: scenery first, then the logo, then a column of
 * buttons at the bottom. A tap on the logo or on a button does nothing here except pass a name to
 * `options.onButtonClick`, so the strings given to the buttons are what the listener must
 * recognise. `OnStart` adds only motion, and it relies on the `logo` and `start` handles that the
 * constructor's steps have filled.
 */
#include "app/title/title_screen.h"

#include "engine/animation/figure.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/string_master.h"
#include "foundation/settings.h"

namespace {

/// Something in the painting that moves to and fro.
struct Ornament {
    // File name below "Sprite/title/", without the folder.
    const char* picture;
    Anchor anchor;
    Vec2 offset;
    // Added to the offset during one period and taken back in the next; zero leaves the ornament
    // in its place.
    Vec2 drift;
    // Reached on both sides of upright. The sign only chooses the side to start from: -4 starts at
    // 4 and turns to -4.
    float swayDegrees;
    // The time for one way, so a lantern with 2.3 s needs 4.6 s to be back where it began.
    Seconds period;
};

// No two periods are equal, so the ornaments do not move in step.
constexpr Ornament ornaments[] = {
    {"lantern_small", Anchor::Top, {-250, 110}, {0, 0}, 5, 2.3s},
    {"lantern_small", Anchor::Top, {240, 80}, {0, 0}, -4, 2.9s},
    {"mist", Anchor::Center, {-140, -230}, {90, 0}, 0, 9s},
    {"mist", Anchor::Center, {190, -160}, {-70, 0}, 0, 7s},
    {"moth", Anchor::Center, {215, 70}, {-24, 36}, 14, 1.9s},
    {"wisp", Anchor::Center, {-225, 20}, {14, 44}, 0, 2.6s},
};

constexpr Vec2 servantRoom{130, 150};

constexpr Vec2 logoOffset{0, -140};
constexpr Vec2 startSize{400, 96};
constexpr Seconds entrance = 0.7s;

Widget& Servant(int id, bool facesLeft = false) {
    Showcase& stand = ui::Showcase().Size(servantRoom.x, servantRoom.y);
    // A figure that cannot be loaded leaves an empty stand of the same size, so the others in the
    // row keep their places.
    if (Figure* figure = Figure::Load(fmt::format("Prefab/servant/servant_{}", id)))
        stand.Show(*figure).SetFlipX(facesLeft);
    return stand;
}

/// The guide, alone at first and later among her companions.
Widget& Party(bool withCompanions) {
    // The row is centred as a whole, so the empty room on the right, two servants wide, puts the
    // lone guide left of the middle.
    if (!withCompanions) return ui::Row(Servant(1), ui::Space(2 * servantRoom.x)).Centered();
    return ui::Row(Servant(2), Servant(1), Servant(3, true), Servant(4, true)).Gap(0).Centered().Named("level1");
}

} // namespace

TitleScreen::TitleScreen(Options given) : Canvas({layers::stage_ui}), options(std::move(given)) {
    AddScenery();
    AddLogo();
    AddButtons();
}

void TitleScreen::AddScenery() {
    Add(ui::Image("Sprite/title/background"));
    for (const Ornament& ornament : ornaments) {
        Image& image = Add(ui::Image(std::string("Sprite/title/") + ornament.picture));
        // Starts at one end of the sway, because the tween returns to where it began. From 0 the
        // ornament would swing to one side only.
        image.At(ornament.anchor, ornament.offset).rotation = -ornament.swayDegrees;
        Tween(image).RotateTo(ornament.swayDegrees, ornament.period).Ease(Ease::InOutSine).Yoyo();
        // Relative to the offset just given: the moth goes from {215, 70} to {191, 106} and back.
        Tween(image).MoveBy(ornament.drift, ornament.period).Ease(Ease::InOutSine).Yoyo();
    }
    Add(ui::Showcase(canvasUnitsPerWorldUnit, Anchor::Center)).Show(Make<ParticleEffect>("fireflies"));
}

void TitleScreen::AddLogo() {
    // The language's name is part of the file name, so each language needs a logo picture of its
    // own.
    logo = ui::Image("Sprite/title/logo_" + StringMasterManager::GetLangName()).At(Anchor::Top, logoOffset);
    Add(logo).Named("logo").OnClick([this] { options.onButtonClick("logo"); });
}

void TitleScreen::AddButtons() {
    // The name serves twice, as the widget's name and as the word reported on a tap. It is
    // captured by value because the handler outlives this call.
    const auto button = [this](const std::string& buttonName, std::string caption,
                               const ButtonStyle& style) -> Button& {
        return ui::Button(std::move(caption), style).Named(buttonName).OnClick([this, buttonName] {
            options.onButtonClick(buttonName);
        });
    };
    // A tool that is not offered is still built, but inactive.
    const auto tool = [&](const std::string& buttonName, std::string caption, bool isOffered = true) -> Button& {
        return button(buttonName, std::move(caption), theme.secondary).Compact().Active(isOffered);
    };
    const bool first = options.firstLaunch;

    start = button("start", Text("UI_TITLE_BUTTON_START"), theme.primary).Size(startSize.x, startSize.y);
    // The first launch decides the upper row of tools: either "restore" alone, or "backup",
    // "cache" and "delete" without it. The row below it is the same for everyone. A user id of 0
    // counts as none and hides its label.
    Add(ui::Column(Party(options.showsLevel1Objects), start->AlignX(Align::Center), ui::Space(theme.gapLarge),
                   ui::Row(tool("restore", Text("UI_TITLE_BUTTON_RESTORE"), first),
                           tool("backup", Text("UI_TITLE_BUTTON_BACKUP"), !first),
                           tool("cache", Text("UI_TITLE_BUTTON_CACHE"), !first),
                           tool("delete", Text("UI_TITLE_BUTTON_DELETE_ACCOUNT"), !first))
                       .Equal(),
                   ui::Row(tool("help", Text("UI_TITLE_BUTTON_HELP")), tool("terms", Text("UI_TITLE_BUTTON_TERMS")),
                           tool("privacy", Text("UI_TITLE_BUTTON_PRIVACY")))
                       .Equal(),
                   ui::Row(ui::Label(fmt::format("ID:{}", options.userId), theme.small).Active(options.userId != 0),
                           ui::Spacer(), ui::Label("Ver." + Settings::Instance().appVersion, theme.small)))
            .Padding(theme.gapLarge, theme.gap)
            .At(Anchor::Bottom)
            .FillWidth());
}

void TitleScreen::OnStart() {
    // Fades from the backdrop's colour to reveal the screen. It ignores taps, so it does not keep
    // them from the buttons beneath.
    Cover& dark = Add(ui::Cover().Tint(theme.backdrop).IgnoreTaps());
    Tween(dark).FadeTo(0, entrance).Call([&dark] { dark.Destroy(); });
    Tween(logo).MoveBy({0, -10}, 2.4s).Ease(Ease::InOutSine).Yoyo();
    // Grows from 400 by 96 to about 416 by 100 units and back.
    Tween(start).ScaleTo(1.04f, 0.9s).Ease(Ease::InOutSine).Yoyo();
}
