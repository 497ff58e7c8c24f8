/*
 * Builds two pages in their constructors, out of rows that small helpers assemble. Both head their
 * content with the same profile row and end it with closing buttons. The sign-in page closes
 * itself first and then tells its caller what was chosen; the achievements page reads the list
 * once, when it opens.
 */
#include "platform/game_services/pages.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "platform/host.h"

namespace platform {
namespace {

Box& ProfileRow(Widget& detail) {
    return ui::Row(
        ui::Icon("Sprite/resources_atlas/menu_player", theme.iconLarge),
        ui::Column(ui::Label(Translate("PLATFORM_PROFILE_NAME"), theme.heading), detail).Gap(theme.gapSmall).Grow());
}

// At a progress of 99 the icon is still dimmed beside a lock; at 100 the name turns gold and the
// lock becomes a check.
Box& AchievementRow(const Achievement& achievement) {
    const bool won = achievement.IsUnlocked();
    const std::string description = Translate(achievement.descriptionKey, std::to_string(achievement.goal));
    return ui::Row(ui::Icon(achievement.icon).Tint(won ? theme.white : theme.dimmed),
                   ui::Lines(ui::Label(Translate(achievement.nameKey), theme.heading).Ink(won ? theme.gold : theme.ink),
                             ui::Label(description, theme.caption))
                       .Grow(),
                   ui::Icon(won ? "Sprite/ui/check" : "Sprite/ui/lock", theme.iconSmall))
        .Background(won ? theme.cardSelected : theme.card);
}

} // namespace

// The buttons capture the parameter, which hides the member of the same name; the member serves
// OnBack.
SignInPage::SignInPage(std::function<void(bool)> answer) : answer(answer) {
    AddPanel(Translate("PLATFORM_SIGN_IN_TITLE"))
        .With(ui::Card(ProfileRow(ui::Label(Translate("PLATFORM_PROFILE_NOTE"), theme.caption))),
              ui::Label(Translate("PLATFORM_SIGN_IN_BODY")).Centered(),
              ui::Row(ClosingButton(Translate("PLATFORM_NOT_NOW"), theme.secondary, [answer] { answer(false); })
                          .Named("not_now"),
                      ClosingButton(Translate("PLATFORM_SIGN_IN"), theme.primary, [answer] { answer(true); })
                          .Named("sign_in"))
                  .Equal());
}

// The base would just close the page, but the caller waits for an answer, so going back counts as
// a refusal.
void SignInPage::OnBack() {
    Destroy();
    answer(false);
}

// The sign-out button keeps a reference to services, which must therefore outlive the page.
AchievementsPage::AchievementsPage(GameServices& services) {
    const std::vector<Achievement>& achievements = services.Achievements();
    const auto won = std::ranges::count_if(achievements, &Achievement::IsUnlocked);
    // The float maximum forces a fractional division: 3 won of 12 give 0.25, and an empty list
    // gives 0 / 1 = 0.
    Box& tally = ui::Row(ui::Gauge().SetValue(won / std::max<float>(achievements.size(), 1)).Grow(),
                         ui::Label(fmt::format("{} / {}", won, achievements.size()), theme.number));
    Box& list = ui::Column().Gap(theme.gapSmall);
    for (const Achievement& achievement : achievements) list.Add(AchievementRow(achievement));

    AddPanel(Translate("PLATFORM_ACHIEVEMENTS_TITLE"))
        .With(
            ProfileRow(tally), list,
            ui::Row(ClosingButton(Translate("PLATFORM_SIGN_OUT"), theme.secondary, [&services] { services.SignOut(); }),
                    ClosingButton(Translate("PLATFORM_CLOSE"), theme.primary))
                .Equal());
}

} // namespace platform
