/*
 * Decides what a press of the back key closes, scene by scene. RegisterBackKeyChains hands the
 * listener a function for each scene it names, and that function returns true once the press is
 * used up, whether or not something was closed. The stage has the long chain, HideTopmostInBattle,
 * which tries the helpers above it in turn. No state is kept here: what is open is looked up anew
 * at each press, so the order of the calls alone says which layer goes first.
 */
#include "game/back_key_chain.h"

#include "app/back_key/back_key_listener.h"
#include "app/back_key/back_key_lookups.h"
#include "app/config/config_menu_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/dialogs/input_canvas.h"
#include "app/dialogs/multi_guide_dialog.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/dialogs/scroll_help_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_manager.h"
#include "app/pop_ups/server_notice_dialog.h"
#include "app/pop_ups/special_dialog.h"
#include "app/rewards/resource_tips_dialog.h"
#include "app/rewards/reward_menu_dialog.h"
#include "battle/boxes/video_box_menu_dialog.h"
#include "battle/prestige/prestage_lv_up_dialog.h"
#include "battle/prestige/prestage_menu_dialog.h"
#include "battle/skill/skill_select_menu_dialog.h"
#include "collection/artifact/artifact_detail_dialog.h"
#include "collection/book/dictionary_manager.h"
#include "collection/charm/omamori_manager.h"
#include "collection/custom_skill/custom_skill_dialogs.h"
#include "collection/material/material_manager.h"
#include "collection/mining/material_mining_manager.h"
#include "collection/mining/material_mining_panel.h"
#include "collection/servant/servant_detail_dialog.h"
#include "collection/servant/servant_sort_filter_dialog.h"
#include "economy/alchemy/alchemy_shop_dialog.h"
#include "economy/crystal_roulette/provide_rate_menu_dialog.h"
#include "economy/gacha/gacha_dialogs.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/gacha/gacha_result_animation.h"
#include "economy/gacha/gacha_result_canvas.h"
#include "economy/login_bonus/login_bonus_dialogs.h"
#include "economy/presents/present_manager.h"
#include "economy/return_bonus/return_bonus_dialog.h"
#include "economy/roulette/roulette_canvas.h"
#include "economy/shop/shop_manager.h"
#include "economy/trade/trade_center_manager.h"
#include "economy/vip/vip_manager.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/profile/profile_edit_menu_dialog.h"
#include "online/question/question_menu_dialog.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "online/share/share_menu_dialog.h"
#include "online/tournament/tournament_dialogs.h"
#include "online/tournament/tournament_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/bounty/wanted_poster.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/hard_quest/hard_quest_panel.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/normal_quest/normal_quest_panel.h"
#include "quests/score_reward/score_reward_dialogs.h"
#include "quests/statistics/play_data_manager.h"
#include "story/replay/character_story_dialog.h"
#include "story/replay/story_replay_manager.h"

// Every list here runs from what lies on top to what lies beneath, and ends at the first link that uses the press.

namespace {

using namespace back_key;
using enum GlobalMenuManager::MENU_PANEL_INDEX;

bool IsShowing(GlobalMenuManager::MENU_PANEL_INDEX panel) {
    return GlobalMenuManager::Instance().IsShowing(panel);
}

// False when there is no text entry, and also when the entry does not cancel; the press then goes
// on to the next link.
bool CancelTextEntry() {
    InputCanvas* entry = FindComponentInScene<InputCanvas>();
    return entry && entry->Cancel();
}

bool HideChoices() {
    return HideComponent<ButtonMenuDialog>() || HideComponent<ButtonScrollMenuDialog>();
}

// Takes a sheet of whatever kind, while the servant and artifact menus ask for exactly their own.
bool HideAnyDetailDialog() {
    return HideDetailDialog<DetailDialog>(Match::AnySubclass);
}

/// What lies over a detail sheet. A level-up's roll and the roulette must run to their end.
bool HideOverDetailDialog() {
    // May be null; the later steps that need a sheet test for it.
    const DetailDialog* sheet = FindComponentInScene<DetailDialog>(Match::AnySubclass);
    // Returns true without hiding anything, so the press is swallowed while the roll or the
    // roulette runs.
    if ((sheet && sheet->IsRolling()) || Exists<CustomSkillRouletteDialog>()) return true;
    // The confirmation is tried before the list, so that backing out of it leaves the list open
    // for the next press.
    if (HideMenuDialogFamily<CustomSkillConfirmDialog>(byCancelButton)) return true;
    if (HideComponent<CustomSkillListDialog>()) return true;
    // These two count here only over a sheet. Without one, resource tips are left to
    // HideConfigMenu, further down the chain.
    if (sheet && (HideComponent<ScrollHelpDialog>() || HideComponent<ResourceTipsDialog>())) return true;
    ServantDetailDialog* servantSheet = FindComponentInScene<ServantDetailDialog>();
    return servantSheet && servantSheet->ClosePreview();
}

bool HideProfileEditor() {
    return HideComponent<UserTitleEditDialog>() || HideComponent<ProfileEditMenuDialog>();
}

// The profile editors go first, so a press in an editor opened from the board leaves the board
// standing.
bool HideBbsDialog() {
    return HideProfileEditor() || HideComponent<BbsMenuDialog>();
}

// From the editors and detail sheets down to the ranking's own dialogs. The mission, tournament,
// bounty and hard quest lists all reuse this one.
bool HideRanking() {
    return HideProfileEditor() || HideAnyDetailDialog() || HideComponent<RankingDetailMenuDialog>() ||
           HideComponent<RankingListMenuDialog>() || HideComponent<RankingRewardMenuDialog>();
}

bool HideLoginBonus() {
    return HideMenuDialogFamily<LoginBonusTitleMenuDialog>({.single = true}) ||
           HideMenuDialogFamily<RewardVideoMenuDialog>(byCloseButton) ||
           HideMenuDialogFamily<LoginBonusNoticeMenuDialog>({.single = true});
}

bool HidePlayerMenu() {
    // While a skill is being selected, the press is used up and nothing closes.
    if (Exists<SkillSelectMenuDialog>()) return true;
    return HideMenuDialogFamily<PrestageLvUpDialog>(byCloseButton) || HideComponent<PrestageMenuDialog>();
}

bool HideServantMenu() {
    // Only a servant's own sheet matches here; a sheet of another type makes this return false.
    return HideBbsDialog() || HideChoices() || HideDetailDialog<ServantDetailDialog>(Match::Exact);
}

bool HideArtifactMenu() {
    return HideBbsDialog() || HideChoices() || HideDetailDialog<ArtifactDetailDialog>(Match::Exact);
}

/// A banner opens these wherever it is listed.
bool HideGachaInformation() {
    return HideComponent<GachaProvideRateMenuDialog>() || HideComponent<GachaLvDetailMenuDialog>() ||
           HideComponent<GachaContentsMenuDialog>();
}

bool HideTutorialGacha() {
    GachaManager& gacha = GachaManager::Instance();
    // Needed first, as the detail sheets tried below may belong to another screen when this gacha
    // is shut.
    if (!gacha.IsTutorialGachaOpened()) return false;
    // One layer a press: with a detail sheet open, the first press closes the sheet and the second
    // hides the panel.
    if (!HideBbsDialog() && !HideAnyDetailDialog()) gacha.HideTutorialGachaPanel();
    // True even if the panel did not hide, so nothing beneath the tutorial gacha receives the
    // press.
    return true;
}

bool HideRewardGacha() {
    ShopManager& shop = ShopManager::Instance();
    // Unlike the tutorial gacha, this passes the press on when HideRewardGacha returns false. The
    // check for being open guards the shared dialogs, which would otherwise be closed on behalf of
    // a gacha that is not there.
    return shop.IsRewardGachaOpened() && (HideBbsDialog() || HideAnyDetailDialog() || shop.HideRewardGacha());
}

bool HideGachaMenu() {
    return HideBbsDialog() || HideAnyDetailDialog() || HidePanel<TradeCenterManager>();
}

bool HideMissionMenu() {
    // HideRanking has already tried the detail sheets, so the same step inside HideGachaMenu finds
    // none left.
    return HideRanking() || HideGachaMenu() || BeginnerMissionManager::Instance().HideRewardGachaPanel();
}

bool HideShopMenu() {
    return HideBbsDialog() || HideAnyDetailDialog();
}

/// A gacha's banner in the news opens the details of its pickups over it.
bool HideNews() {
    // The news must be open before a sheet is touched; otherwise this would close sheets that
    // belong to other screens.
    return IsOpened<NewsManager>() && (HideAnyDetailDialog() || HidePanel<NewsManager>());
}

bool HideConfigMenu() {
    // The panels are tried even when the config menu is not open, and the menu itself comes last.
    // Closing it earlier would leave them standing over nothing.
    if (HidePanel<PresentManager>()) return true;
    if (HideComponent<ResourceTipsDialog>()) return true;
    if (HidePanel<MaterialManager>()) return true;
    if (HidePanel<PlayDataManager>()) return true;
    if (HidePanel<VipManager>()) return true;
    return HideNews() || HidePanel<ServerNewsManager>() || HideComponent<ButtonMenuDialog>() ||
           HidePanel<ConfigMenuManager>();
}

bool HideBook() {
    DictionaryManager& book = DictionaryManager::Instance();
    // The reward dialog goes before the book, and a detail sheet before both.
    return HideAnyDetailDialog() || book.HideRewardDialog() || book.Hide();
}

bool HideTournament() {
    // The board and the ranking dialogs are shared with other features, so they are tried before
    // the tournament's own.
    return HideBbsDialog() || HideRanking() || HideComponent<MultiGuideDialog>() ||
           HideComponent<TournamentPrepareDialog>() || HideComponent<TournamentStatusDialog>() ||
           HideComponent<TournamentSelectMagusDialog>() || HidePanel<TournamentManager>();
}

bool HideBountyMenu() {
    return HideBbsDialog() || HideRanking() || HideComponent<ScoreRewardMenuDialog>() ||
           BountyManager::Instance().HideGachaDialog() || HidePanel<BountyManager>();
}

bool HideHardQuestMenu() {
    // The charm panel is hidden before the hard quest, so a press returns from it to the quest.
    // HideLabo tries the same panel again for when no hard quest is open.
    return HideAnyDetailDialog() || HardQuestManager::Instance().HideChampionGachaDialog() ||
           HidePanel<OmamoriManager>() || HideRanking() || HideComponent<ScoreAchievedRewardMenuDialog>() ||
           HideComponent<DateEffectMenuDialog>() || HidePanel<HardQuestManager>();
}

/// The Labo itself may be shut, as its features also open from the news and after a battle or a story.
bool HideLabo() {
    // Each of these counts only while its feature `IsOpened`, and ends with the feature's own `HidePanel`.
    if (HideComponent<QuestLevelMenuDialog>() || HidePanel<NormalQuestManager>()) return true;
    if (HideComponent<MaterialMiningLvUpDialog>() || HidePanel<MaterialMiningManager>()) return true;
    // From here on the first open feature decides alone. If its list returns false, the features
    // below are skipped and the press goes back to HideTopmostInBattle, which carries on with the
    // special dialog.
    if (IsOpened<BountyManager>()) return HideBountyMenu();
    if (IsOpened<TournamentManager>()) return HideTournament();
    if (IsOpened<HardQuestManager>()) return HideHardQuestMenu();
    if (IsOpened<DictionaryManager>()) return HideBook();
    // Reached only when none of the four features above is open.
    return HidePanel<OmamoriManager>();
}

bool HideTopmostInBattle() {
    // The fade cover uses up the press without closing anything, so no screen can change beneath
    // it.
    if (HideMenuDialog() || Exists<FadeCoverCanvas>()) return true;
    // With the board open, this result is final and the rest of the chain is not tried. Text being
    // typed is cancelled first, so one press does not lose both the entry and the board.
    if (Exists<BbsMenuDialog>()) return CancelTextEntry() || HideBbsDialog();
    if (HideComponent<MultiGuideDialog>() || HideOverDetailDialog()) return true;
    // The gacha's animation and result, and the roulette below, swallow the press: they are only
    // tested for, not hidden.
    if (Exists<GachaResultAnimation>() || Exists<GachaResultCanvas>()) return true;
    if (FindComponentInScene<RouletteCanvas>(Match::AnySubclass)) return true;
    if (HideMenuDialogFamily<DamageRankingMenuDialog>(byCloseButton)) return true;
    if (HideMenuDialogFamily<BountyEnemyMenuDialog>({.single = true})) return true;
    if (HideMenuDialogFamily<TournamentBattleResultDialog>({.single = true})) return true;
    if (HideMenuDialogFamily<TournamentRoundResultDialog>({.single = true})) return true;
    if (HideComponent<PurchaseMenuDialog>()) return true;
    // A sheet is closed here only while the reward dialog exists. Other sheets wait for the menu
    // or feature that owns them.
    if (Exists<RewardMenuDialog>() && HideAnyDetailDialog()) return true;
    // Comes after the sheet, so the rewards are still there when the player returns from a detail.
    if (HideComponent<RewardMenuDialog>()) return true;
    if (HideMenuDialogFamily<VideoBoxMenuDialog>(byCancelButton)) return true;
    if (HideMenuDialogFamily<ShareMenuDialog>(byCloseButton)) return true;
    // Catches a text entry that is open without the board. The dialogs above have been tried by
    // now, so they close before the entry is cancelled.
    if (CancelTextEntry()) return true;
    if (HideComponent<QuestionSupportRankingMenuDialog>() || HideComponent<QuestionMenuDialog>()) return true;
    if (HideComponent<ServantSortFilterDialog>() || HideComponent<ServantAutomaticKnittingDialog>()) return true;
    if (HideComponent<ProvideRateMenuDialog>() || HideComponent<ReturnBonusDialog>() || HideLoginBonus()) return true;
    // These stand before the menus because they share detail sheets and the board with them: a
    // sheet over an open reward gacha is closed by the gacha's list.
    if (HideGachaInformation() || HideTutorialGacha() || HideRewardGacha()) return true;
    // The menu lists run only for the panel on show. If its list finds nothing to close, the press
    // goes on to the links below, and the panel itself is hidden at the very end.
    if (IsShowing(PLAYER) && HidePlayerMenu()) return true;
    if (IsShowing(SERVANT) && HideServantMenu()) return true;
    if (IsShowing(ARTIFACT) && HideArtifactMenu()) return true;
    if (IsShowing(MISSION) && HideMissionMenu()) return true;
    if (IsShowing(GACHA) && HideGachaMenu()) return true;
    if (IsShowing(SHOP) && HideShopMenu()) return true;
    if (HideConfigMenu()) return true;
    // The confirmation goes before the shop it asks about.
    if (HideComponent<AlchemyConfirmDialog>() || HideComponent<AlchemyShopDialog>()) return true;
    if (HideLabo()) return true;
    if (HideComponent<SpecialDialog>() || HideComponent<ServerNoticeDialog>()) return true;
    // With nothing left on top, the open menu itself is hidden. Its result is the answer of the
    // whole chain, so with no menu to hide the press counts as unused.
    return GlobalMenuManager::Instance().Hide();
}

} // namespace

void RegisterBackKeyChains() {
    BackKeyListener& listener = BackKeyListener::Instance();
    // The names must match the scenes' names, since the listener is given nothing else to tell the
    // chains apart.
    listener.SetChain("stage", HideTopmostInBattle);
    // The title closes plain menu dialogs only; with none open the press stays unused.
    listener.SetChain("title", HideMenuDialog);
    // The story and the story maker have no chain of their own: the key offers to quit there, over whatever is open.

    // These scenes never offer to quit.
    listener.SetChain("lang", [] { return true; });
    // Using up the press without doing anything is what blocks the key here.
    listener.SetChain("start_scene", [] { return true; });
    // A menu dialog is closed if there is one, and the press is used up either way.
    listener.SetChain("asset_download", [] {
        HideMenuDialog();
        return true;
    });
    listener.SetChain("story_replay", [] {
        // The story dialog takes the press first. Only when none was closed does the replay screen
        // get it, as a click on its own back button.
        if (!HideMenuDialogFamily<CharacterStoryDialog>(byCloseButton))
            StoryReplayManager::Instance().OnBackButtonClick();
        // Returned in both cases, since the replay handles the press itself.
        return true;
    });
}
