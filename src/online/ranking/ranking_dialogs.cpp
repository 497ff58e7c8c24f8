/*
 * Fills three dialogs from data that the caller already holds: a player's profile with their deck,
 * the rewards of each rank tier, and the damage shares of a battle. A `Show` method adds the
 * header and the rows first and opens the dialog last through `MenuDialog::Show`. In the profile,
 * the areas and hidden texts must be built before the equipment is read, because each entry is
 * sorted into one of them by its type.
 */
#include "online/ranking/ranking_dialogs.h"

#include <algorithm>

#include "app/rewards/resource_list.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "battle/enemy/enemy_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_select_button.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_select_button.h"
#include "engine/tween/tween.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/layers.h"
#include "foundation/master/string_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "online/profile/user_title_frame.h"
#include "online/ranking/ranking_manager.h"
#include "online/ranking/ranking_reward_table_master.h"
#include "quests/statistics/play_data_manager.h"

namespace {

constexpr int portraitsAbreast = 4;
constexpr float ballScale = 0.7f;

/// One source of damage, with a bar that grows to its share of the largest.
class DamageRankingContainer final : public Widget {
public:
    // `barPer` is the bar's final share, 1 for a full bar. `image` and `nameText` are assigned
    // while the layout expression is evaluated, so the switch that fills them has to come after
    // it.
    void SetData(const EnemyDamageRecord& record, float barPer) {
        Gauge& bar = ui::Gauge();
        Label& damage = ui::Label(NumStringConverter::NumConvertToDispString(record.damageSum), theme.number);
        Add(ui::Card(ui::Row(ui::Framed(image = ui::Image(), theme.icon + theme.gap),
                             ui::Lines(ui::Row(nameText = ui::Label(theme.heading).Grow(), damage), bar).Grow())));
        // The bar starts empty and fills over 0.6 seconds, quickly at first and then slowing. The
        // number beside it shows its final value from the start.
        Tween(bar).Value(0, barPer, 0.6s, [&bar](float share) { bar.SetValue(share); }).Ease(Ease::OutQuad);

        // `damageFromTypeArg` is read as a servant id in the servant case only. A type without a
        // case of its own gets the "other" name and the attack icon, so its row is never left
        // blank.
        switch (static_cast<EnemyManager::DAMAGE_FROM_TYPE>(record.damageFromType)) {
        case EnemyManager::SERVANT:
            nameText->SetText(StringMasterManager::GetServantName(record.damageFromTypeArg));
            image->SetSprite(AssetBundleCache::Instance().LoadCharacterIcon(record.damageFromTypeArg));
            break;
        case EnemyManager::PLAYER_CRITICAL: ShowBall("DEFINE_CRITICAL_BALL", "Sprite/pop_obj/ball_critical"); break;
        case EnemyManager::PLAYER_NORMAL: ShowBall("DEFINE_NORMAL_BALL", "Sprite/pop_obj/ball_normal"); break;
        default: nameText->SetText(Text("UI_DAMAGE_RANKING_OTHER")); image->SetSprite("Sprite/resources_atlas/attack");
        }
    }

private:
    // Shared by the two ball cases. Only these sprites are scaled, to 0.7, while servant and
    // attack icons keep their scale.
    void ShowBall(std::string_view nameKey, std::string_view sprite) {
        nameText->SetText(Text(nameKey));
        image->SetSprite(sprite).scale = Vec2(ballScale);
    }

    Handle<Image> image;
    Handle<Label> nameText;
};

} // namespace

RankingDetailMenuDialog::RankingDetailMenuDialog() {
    SetTitle(Text("UI_RANKING_DETAIL_TITLE"));
    SetClosable();
}

void RankingDetailMenuDialog::Show(const UserRankingData& userRankingData) {
    const UserProfileData& user = userRankingData.user_data;
    AddHeader(ui::Lines(ui::Label(RankingManager::NameOrDefault(user.name), theme.title).Centered().Plain(),
                        Make<UserTitleFrame>().SetTitle(user.title).AlignX(Align::Center)));
    // This text and the artifact bonus start hidden, and `AddEquip` reveals them when the deck
    // carries the matching entry. A deck without one shows a bare section title.
    deckAttackText = ui::Label(theme.small).Ink(theme.gold).Active(false);
    artifactBonus = ui::Row(ui::Icon("Sprite/resources_atlas/attack", theme.iconTiny),
                            artifactBonusText = ui::Label(theme.small).Ink(theme.gold))
                        .Gap(theme.gapSmall)
                        .Active(false);
    // The best stage is a stage number, written as the status panel writes it, not a count of foes.
    AddContent(ui::Inset(ui::KeyValue(Text("UI_RANKING_DETAIL_MAX_STAGE"),
                                      NumStringConverter::NumConvertToDispString(std::max(user.max_stage, 0))),
                         ui::KeyValue(Text("UI_RANKING_DETAIL_PLAY_TIME"),
                                      PlayDataManager::GetPlayTimeText(std::max(user.play_sec, 0)))),
               ui::Section(Text("UI_RANKING_DETAIL_SERVANTS")).With(deckAttackText),
               servantArea = ui::Grid(portraitsAbreast).Centered(),
               ui::Section(Text("UI_RANKING_DETAIL_ARTIFACTS")).With(artifactBonus),
               artifactArea = ui::Grid(portraitsAbreast).Centered());
    // `AddEquip` writes into the grids and texts created above, so this loop cannot move before
    // them.
    for (const UserEquipData& equip : user.equip_list) AddEquip(equip);
    MenuDialog::Show();
}

// `lv` has two meanings. For a servant or an artifact it is the level, but for the two attack
// entries it is the bonus itself and `id` is not used: type "artifact_attack" with `lv` 25 prints
// 25 as the artifact bonus. Entries of other types are passed over, so the profile simply does not
// show them.
void RankingDetailMenuDialog::AddEquip(const UserEquipData& equip) {
    if (equip.type == "servant") {
        servantArea->Add(ServantSelectButton::GetSelectButton(equip.id, equip.lv, OnServantButtonClick));
    } else if (equip.type == "artifact") {
        artifactArea->Add(ArtifactSelectButton::GetSelectButton(equip.id, equip.lv, OnArtifactButtonClick));
    } else if (equip.type == "servant_attack") {
        deckAttackText->Active(true).SetText(
            Text("UI_SERVANT_DECK_ALL_ATTACK", NumStringConverter::NumConvertToDispString(equip.lv)));
    } else if (equip.type == "artifact_attack") {
        artifactBonus->SetActive(true);
        artifactBonusText->SetText(Text("UI_PLUS_NUM_PER", equip.lv));
    }
}

void RankingDetailMenuDialog::OnServantButtonClick(int id, int lv) {
    ServantManager::ShowDetailDialogOtherUserMode(id, lv, layers::dialog_ui);
}

void RankingDetailMenuDialog::OnArtifactButtonClick(int id, int lv) {
    ArtifactManager::ShowDetailDialogOtherUserMode(id, lv, layers::dialog_ui);
}

void RankingRewardMenuDialog::Show(int rankingRewardTableId, std::string titleString, std::string descString) {
    SetClosable();
    SetTitle(std::move(titleString));
    AddHeader(ui::Note(std::move(descString)));
    // Rows follow the order in which the table returns its tiers; nothing is sorted here.
    for (const auto* tier : RankingRewardTableMasterManager::Instance().GetList(rankingRewardTableId)) {
        Content()
            .Add(Make<TextResourceMenuContainer>())
            .SetData(GetRankTextString(*tier), tier->reward_resource_table_id, /*isDispCheckMark=*/false);
    }
    MenuDialog::Show();
}

// A tier whose two ends are equal is written as one rank. Otherwise the text receives `rank_to`
// first and `rank_from` second, and its placeholders depend on that order.
std::string RankingRewardMenuDialog::GetRankTextString(const RankingRewardTableMaster& tier) {
    return tier.rank_from == tier.rank_to ? Text("UI_RANKING_RANGE_SINGLE", tier.rank_from)
                                          : Text("UI_RANKING_RANGE_MULTI", tier.rank_to, tier.rank_from);
}

DamageRankingMenuDialog::DamageRankingMenuDialog() {
    SetTitle(Text("UI_DAMAGE_RANKING_TITLE"));
    SetClosable();
    AddButton(Text("UI_BUTTON_OK"));
}

// `records` must come largest first, since the first damage that is not zero becomes the full bar
// against which the later ones are measured.
void DamageRankingMenuDialog::Show(const std::vector<EnemyDamageRecord>& records, std::function<void()> callback) {
    constexpr int barSteps = 10'000;
    BigInt reference;
    for (const EnemyDamageRecord& record : records) {
        if (reference == 0) reference = record.damageSum;
        // The sum is multiplied before it is divided, so that the share survives whole-number
        // arithmetic. With a reference of 800, a record of 200 gives 200 * 10,000 / 800 = 2,500
        // steps, a bar of 0.25. While the reference is still zero the division is skipped and the
        // bar is full.
        const int steps = reference == 0 ? barSteps : (record.damageSum * barSteps / reference).ToInt();
        Content().Add(Make<DamageRankingContainer>()).SetData(record, static_cast<float>(steps) / barSteps);
    }
    if (records.empty()) AddContent(ui::EmptyNote(Text("UI_DAMAGE_RANKING_EMPTY")));
    // The lambda keeps its own copy of the callback, because it runs only after this method has
    // returned. An empty callback is allowed.
    MenuDialog::Show([callback](int) {
        if (callback) callback();
    });
}
