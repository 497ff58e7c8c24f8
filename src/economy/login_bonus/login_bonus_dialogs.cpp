/*
 * Builds the screens of the login bonus: a greeting, a prize wheel filled from the bonus table, a
 * reward with a video offer, the stamp sheet and a thank-you. They show what they are given and
 * report the player's answer through callbacks; they grant and save nothing themselves. The sheet
 * is a grid of small day widgets, each drawn as past, today's or still to come.
 */
#include "economy/login_bonus/login_bonus_dialogs.h"

#include "app/audio/audio_manager.h"
#include "app/effects/sprite_tween.h"
#include "economy/presents/common_reward_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"

namespace {

// Buttons count from 1 in the order in which the constructor adds them: close, then video.
constexpr int videoButton = 2;
constexpr int stampsAbreast = 5;
constexpr float greetingHeight = 300;
constexpr float raysSide = 420;

/// One day of the sheet.
class LoginBonusStampContainer final : public Widget {
public:
    enum class STATE { NOT_YET, TODAY, DONE };

    LoginBonusStampContainer(STATE state, int day, const std::vector<ResourceTableMaster>& bundle) {
        Label& dayText = ui::Label(Text("UI_DAY_COUNT", day), theme.small).Ink(theme.gold);
        Image& rewardImage = ui::Icon();
        Label& rewardCountText = ui::Label(theme.small);
        // The stamp is pressed onto the reward, whose own size it has, so that it keeps clear of the day above.
        Widget& stampPlace = ui::Stack(rewardImage);
        Add(ui::Lines(dayText, stampPlace, rewardCountText)
                .AlignItems(Align::Center)
                .Background(state == STATE::TODAY ? theme.cardSelected : theme.card)
                .Padding(theme.gapSmall, theme.gap));
        // The cell has room for one reward, so the bundle's first stands for it. An empty bundle
        // leaves picture and count blank.
        if (!bundle.empty()) {
            const ResourceTableMaster& reward = bundle.front();
            rewardImage.SetSprite(CommonRewardManager::GetRewardSprite(reward.resource_type, reward.resource_type_arg));
            rewardCountText.SetText(Text("UI_NUM_COUNT", reward.count));
        }
        if (state == STATE::NOT_YET) return;
        Image& stampImage = stampPlace.Add(ui::Icon("Sprite/bonus/stamp").Named("stamp").At(Anchor::Center));
        if (state == STATE::DONE) {
            rewardImage.Tint(theme.dimmed);
        } else {
            Press(stampImage);
        }
    }

private:
    void Press(Image& stampImage) {
        // InOutBack first passes its end value at about 64% of its time, so in a tween of 1 s the
        // stamp is down to its true size near 0.65 s, then dips a little smaller and settles.
        // Sound and sparkle belong to that moment, so this must follow if the tween changes.
        constexpr Seconds contact = 0.65s;
        stampImage.scale = Vec2(2);
        Tween(stampImage).ScaleTo(1, 1s).Ease(Ease::InOutBack);
        After(contact, [this] {
            AudioManager::Instance().PlaySe("stamp");
            Create<ParticleEffect>("sparkle").scale = Vec2(canvasUnitsPerWorldUnit);
        });
    }
};

} // namespace

LoginBonusTitleMenuDialog::LoginBonusTitleMenuDialog() {
    Image& rays = ui::Icon("Sprite/ui/rays", raysSide).Tint(theme.gold).At(Anchor::Center);
    rays.Attach<SpriteTween>(0.f, -360.f, 20s);
    SetData(Text("UI_LOGIN_BONUS_TITLE"), "", false);
    AddHeader(ui::Stack(rays, ui::Image("Sprite/bonus/daily_gift").At(Anchor::Center)).Height(greetingHeight),
              ui::Label(Text("UI_LOGIN_BONUS_GREETING")).Centered());
}

LoginBonusRouletteCanvas::LoginBonusRouletteCanvas() : RouletteCanvas(Text("UI_LOGIN_BONUS_TITLE")) {}

void LoginBonusRouletteCanvas::SetData(const std::vector<LoginBonusMaster>& rows) {
    std::vector<RoulettePrize> list;
    list.reserve(rows.size());
    for (const LoginBonusMaster& row : rows) {
        // The row's id goes along, as the wheel is later told by id where to stop.
        list.emplace_back(RoulettePrize{row.id, Text("UI_PER_DISP_TEXT", row.weight)}).bundle =
            ResourceTableMasterManager::Instance().GetList(row.resource_table_id);
    }
    SetPrizes(std::move(list));
}

RewardVideoMenuDialog::RewardVideoMenuDialog() {
    // The dialog must outlast a press on the video button, as a failed video brings the offer
    // back.
    isAutoHide = false;
    SetClosable();
    AddButton(Text("UI_BUTTON_CLOSE"), theme.secondary);
    AddButton("").SetIcon("Sprite/ui/video");
}

void RewardVideoMenuDialog::Show(std::string videoButtonTitle, std::function<void(bool)> callback) {
    GetButton(videoButton).SetText(std::move(videoButtonTitle));
    // From the second call on the dialog is already up, so only its button text and callback are
    // renewed, with a sound in place of the opening.
    if (std::exchange(wasShown, true)) {
        AudioManager::Instance().PlaySe("se_good");
    } else {
        RewardMenuDialog::Show();
    }
    buttonClickCallback = [this, callback = std::move(callback)](int pressed) {
        // Whatever is not the video button counts as a close. The dialog goes before the callback
        // runs, so a callback given false must not use it.
        if (pressed != videoButton) DestroyAndResumeStageState();
        callback(pressed == videoButton);
    };
}

LoginBonusNoticeMenuDialog::LoginBonusNoticeMenuDialog(int today, const LoginSheetMasterManager::Sheet& sheet)
    : MenuDialog(SIZE::LARGE) {
    using enum LoginBonusStampContainer::STATE;
    SetData(Text("UI_LOGIN_BONUS_SHEET_TITLE"), Text("UI_LOGIN_BONUS_SHEET_BODY"), false);
    bodyText->Centered();
    Grid& containerNode = ui::Grid(stampsAbreast).Gap(theme.gapSmall);
    for (int day = 1; day <= LoginSheetMaster::daysPerSheet; ++day) {
        // Days count from 1, the sheet from 0. A short sheet still fills the grid: days past its
        // end ask for bundle -1.
        const int bundleId = day <= std::ssize(sheet) ? sheet[day - 1]->resource_table_id : -1;
        // With today at 3, days 1 and 2 are done, 3 is stamped now and 4 onwards stay bare.
        const auto state = day == today ? TODAY : day < today ? DONE : NOT_YET;
        containerNode.Add(
            Make<LoginBonusStampContainer>(state, day, ResourceTableMasterManager::Instance().GetList(bundleId))
                .Named("day_" + std::to_string(day)));
    }
    // A footer, as the content would clip the stamp on its way down.
    AddFooter(containerNode);
}

void LoginBonusAnniversaryMenuDialog::Show(int currentCount, int rewardCrystalNum, std::function<void()> callback) {
    // Any button will do. The callback is called unchecked, so it must not be empty.
    SetData(Text("UI_LOGIN_BONUS_ANNIVERSARY", currentCount, rewardCrystalNum))
        .Show([callback = std::move(callback)](int) { callback(); });
}
