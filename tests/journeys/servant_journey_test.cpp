/*
 * Looks at servants from three sides that have to agree: the saved deck, the units standing on the
 * field, and the effects they lend to the battle. The tests change one side, through the panel, a
 * rule or the shuffle, and compare the others through Deck, Standing and LendingEffects. Decks and
 * ownership are arranged before the battle is entered, so that it begins with them. Some changes
 * are meant to stay out of the save, and others have to outlast a restart.
 */
#include "app/dialogs/menu_dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/widgets/marks.h"
#include "battle/status/status_manager.h"
#include "battle/units/servant.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/sd_character_icon.h"
#include "collection/servant/servant_looks.h"
#include "collection/servant/servant_manager.h"
#include "engine/scene/world.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"
#include "support/battle_journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Servants = ServantManager;

constexpr int lumi = 1, kai = 2, nem = 3, sora = 4, ignis = 22;
// The attribute's number, as the rules take it and as the "#attribute_1" buttons name it.
constexpr int fire = 1;

class ServantJourney : public BattleJourney {
protected:
    // Fills the frames from the left in the order given and grants each servant first. With {lumi,
    // kai} the deck becomes 1, 2, 0, 0, 0, 0, 0, where 0 is an empty frame. An empty list enters
    // with nobody placed.
    void Enter(const std::vector<int>& deck = {}) {
        Servants::decks.InitCurrentDeckFrameNum();
        int frame = 0;
        for (const int id : deck) {
            Servants::AddServant(id);
            DeckDataManager::SetFrameSetId(Servants::GetServantDeckName(), frame++, id);
        }
        StartAt(41);
        EnterBattle();
        WaitForStage(41);
    }
    static void OwnAll() {
        for (const ServantMaster& row : ServantMasterManager::Instance().GetAll()) Servants::AddServant(row.servant_id);
    }
    static std::vector<int> Deck() { return Servants::decks.GetCurrentIds(); }
    // Reads the units in the world and not the deck, so it also shows servants who stand there
    // without being saved.
    static std::vector<int> Standing() {
        std::vector<int> ids;
        for (const Servant* unit : World::Instance().FindAll<Servant>())
            ids.push_back(unit->GetMasterData().servant_id);
        return ids;
    }
    // A set, since one servant may lend several effects; it also lists the ids in rising order,
    // whatever their frames.
    static std::set<int> LendingEffects() {
        std::set<int> ids;
        for (const StatusEffect& entry : StatusManager::Instance().GetStatusEffectList()) {
            if (entry.fromType == StatusEffect::FROM_TYPE::SERVANT) ids.insert(entry.id);
        }
        return ids;
    }
    static EffectData Rule(EffectType type, EffectCondition condition = EffectCondition::none, int arg = 0) {
        return {
            .effect_type = type, .effect_condition_type = condition, .effect_condition_type_arg = arg, .is_open = true};
    }
    // Leaves the panel waiting for a frame to be tapped. The servant must be in the reserve list,
    // as the tap goes there.
    void Select(int servantId) {
        Tap(fmt::format("#reserve/servant_{}", servantId));
        Tap("#select");
        Expect(Text("UI_SERVANT_CHANGE"));
        Wait(0.2s);
    }
};
IN_BOTH_LANGUAGES(ServantJourney);

TEST_P(ServantJourney, APlacedServantFightsAndStaysAfterARestart) {
    Servants::AddServant(lumi);
    Servants::AddServant(kai);
    Enter();
    Tap("#SERVANT");
    Select(lumi);
    Shot("servant_set_mode");
    Tap("#frame_2");
    // The hint comes with the first servant placed. The second placing below must pass without it.
    Expect(Text("SP_DIALOG_TUTO_SERVANT_EQUIPED"));
    Shot("servant_hint");
    Tap("#1");

    Select(kai);
    // Tapping the prompt gives up the choice and brings the list back, so kai has to be selected
    // again.
    Tap(Text("UI_SERVANT_CHANGE_HINT"));
    Expect(Text("UI_SERVANT_SUB"));
    Select(kai);
    Tap("#frame_0");
    Wait(1s);
    EXPECT_FALSE(Sees(Text("SP_DIALOG_TUTO_SERVANT_EQUIPED")));
    // Frames keep their places: kai in frame 0, a gap, then lumi in frame 2, although lumi was
    // placed first.
    EXPECT_THAT(Deck(), ElementsAre(kai, 0, lumi, 0, 0, 0, 0));
    Shot("servant_panel_small");

    RestartIntoBattle();
    WaitForStage(41);
    const BigInt hp = Enemy().GetCurrentHp();
    // Nothing is tapped here, so health lost by the enemy is the servants' work.
    WaitUntil([&] { return Enemy().GetCurrentHp() < hp; });
    EXPECT_THAT(Standing(), ElementsAre(kai, lumi));

    const AttentionBadge& mark = GlobalMenuManager::Instance().Mark(GlobalMenuManager::MENU_PANEL_INDEX::SERVANT);
    EXPECT_FALSE(mark.IsOn());
    // The badge is off before and on straight after the relics arrive, without the panel being
    // opened.
    GameMoney::Add(1000, GameMoney::TYPE::RELIC);
    EXPECT_TRUE(mark.IsOn());
}

TEST_P(ServantJourney, TheAutomaticDeckReordersWithoutLosingEffects) {
    OwnAll();
    GameMoney::Add(5, GameMoney::TYPE::RELIC);
    Enter();
    Tap("#SERVANT");
    Tap("#automatic");
    // This tap takes attribute 1 out of the choice. It is that of ignis, who must therefore be
    // missing from the deck.
    Tap("#attribute_1");
    Shot("servant_automatic");
    Tap("#decide");
    const std::vector<int> first = Deck();
    EXPECT_THAT(first, testing::Not(Contains(ignis)));

    // Raising the last servant to level 35 has to bring them to the front of the next automatic
    // deck. The same seven stay in it, just in another order.
    Servants::SetServantLv(first.back(), 35);
    Tap("#automatic");
    Tap("#decide");
    EXPECT_EQ(Deck().front(), first.back());
    // Compared without regard to order: a servant who merely changes frames must not lose the
    // effects on the way.
    EXPECT_THAT(LendingEffects(), UnorderedElementsAreArray(first));
    Shot("servant_panel", 0.8s);
    Back();
    Shot("servant_stage", 1.4s);
}

TEST_P(ServantJourney, DecksAreRenamedCopiedEmptiedAndSteppedThrough) {
    Enter({lumi, kai});
    Tap("#SERVANT");
    Tap("#deck_edit");
    Tap(Text("UI_BUTTON_DECK_NAME_CHANGE"));
    Tap("#input");
    Type("<b>");
    Tap("#ok");
    const std::string title = Servants::GetServantDeckTitle(1);
    EXPECT_THAT(title, testing::HasSubstr("<b>"));

    Tap("#deck_edit");
    Tap(Text("UI_BUTTON_DECK_COPY"));
    Expect(Text("UI_DIALOG_DECK_COPY_DESC"));
    Tap("#1");
    Shot("deck_copy_choice");
    Tap(Text("UI_CURRENT_DECK_NO", 2));
    Shot("deck_copy_confirm");
    Tap(Text("UI_BUTTON_OK"));
    WaitUntil([] { return Servants::decks.GetCurrentDeckId() == 2; });
    // The copy's title is built from the original's, markup characters included.
    EXPECT_EQ(Servants::GetServantDeckTitle(2), Text("UI_DECK_NAME_AFTER_COPY", title));
    EXPECT_THAT(Deck(), ElementsAre(lumi, kai, 0, 0, 0, 0, 0));

    Tap("#deck_edit");
    Tap(Text("UI_BUTTON_UNEQUIP_ALL"));
    // Emptying deck 2 must reach the field and the effects, not just the panel.
    WaitUntil([] { return Standing().empty() && LendingEffects().empty(); });
    Tap("#deck_minus");
    // Deck 1 still has both servants, so the copy shares nothing with it.
    EXPECT_THAT(Standing(), ElementsAre(lumi, kai));
    // Stepping back from deck 1 wraps round to deck 10, and stepping on from there returns to 1.
    Tap("#deck_minus");
    EXPECT_EQ(Servants::decks.GetCurrentDeckId(), 10);
    Tap("#deck_plus");
    EXPECT_EQ(Servants::decks.GetCurrentDeckId(), 1);
}

TEST_P(ServantJourney, TheSortAndTheFilterOutlastARestart) {
    using enum SortFilterOptions::CallType;
    OwnAll();
    Enter();
    Tap("#SERVANT");
    Tap("#sort");
    Tap("#sort_0");
    Tap("#order_1");
    Shot("servant_sort");
    Tap("#decide");
    Tap("#filter");
    // The first tap clears the whole row of attributes and the second brings attribute 1 back, so
    // what remains is a list of that attribute alone.
    Tap("#attribute_none");
    Tap("#attribute_1");
    Tap("#skill_COIN");
    Tap("#not_opened_1");
    Shot("servant_filter");
    Tap("#help_COIN");
    Shot("servant_filter_help");
    // Closes the help and not the filter, whose button is tapped next.
    Back();
    Tap("#decide");

    RestartIntoBattle();
    Tap("#SERVANT");
    Expect("#reserve/servant_22");
    EXPECT_FALSE(Sees("#reserve/servant_4"));
    EXPECT_TRUE(SortFilterOptions::Load(OutDeck).isAsc);
    // The list outside the deck and the dictionary keep separate options, so a filter set in one
    // must not show in the other.
    EXPECT_TRUE(SortFilterOptions::Load(Dictionary).attributeIgnore.empty());

    Tap("#filter");
    Tap("#reset");
    Back();
    // A reset that is backed out of is not saved: the seven ignored attributes are still there.
    // The second time it is confirmed, and lumi is back in the list.
    EXPECT_EQ(SortFilterOptions::Load(OutDeck).attributeIgnore.size(), 7u);
    Tap("#filter");
    Tap("#reset");
    Tap("#decide");
    Expect("#reserve/servant_1");
    EXPECT_EQ(SortFilterOptions::Load(OutDeck).sortIndex, SortFilterOptions::Rarity);
}

TEST_P(ServantJourney, AMoveRuleWarnsAndThenFreezesThoseItNames) {
    Enter({sora, ignis, nem, lumi});
    std::map<int, int> attacks;
    // Counts the attacks of each servant from the game's own log. The listener writes to a local
    // variable.
    LogManager::Instance().reported.Connect(Stage(),
                                            [&](LogManager::LOG_TYPE type, int, const LogArguments& arguments) {
                                                if (type == LogManager::SERVANT_ATTACK)
                                                    ++attacks[arguments.userServantData->masterData->servant_id];
                                            });
    std::vector rules = {Rule(EffectType::SERVANT_CANT_MOVE, EffectCondition::attribute, fire)};
    std::vector<bool> answers;
    // Puts the question with the rules as they stand at the time of the call, so it can be asked
    // again after one is added.
    const auto ask = [&] {
        Servants::Instance().ConfirmServantDeckStateFromEffectDataList(rules, [&](bool go) { answers.push_back(go); });
    };
    ask();
    // Two are named, sora and ignis, who are of attribute 1.
    Expect(Text("UI_DIALOG_QUEST_CANT_MOVE_SERVANT_CONFIRM", 2));
    Wait(4s);
    EXPECT_TRUE(attacks.empty()) << "nobody attacks under a dialog";
    Tap("#2");

    // The question by itself freezes nobody. The rule takes hold once it is in the list of
    // effects, here under an artifact's name so that it can be taken out again.
    StatusManager::Instance().AddEffectList(StatusEffect::FROM_TYPE::ARTIFACT, 1, rules);
    Shot("servant_frozen", 3s);
    EXPECT_TRUE(Sees("#cant_move"));
    // Those who are frozen stop lending their effects too, which leaves lumi and nem.
    EXPECT_THAT(LendingEffects(), ElementsAre(lumi, nem));
    // Looking up an absent key adds it with a zero. That is why the map is cleared further down,
    // before its size is taken as the number of attackers.
    EXPECT_EQ(attacks[sora] + attacks[ignis], 0);
    EXPECT_GT(attacks[nem], 0);

    StatusManager::Instance().RemoveEffect(StatusEffect::FROM_TYPE::ARTIFACT, 1);
    ExpectGone("#cant_move");
    EXPECT_EQ(LendingEffects().size(), 4u);
    attacks.clear();
    StatusManager::Instance().ExecEffect({.effect_type = EffectType::EXEC_SERVANT_ALL_ATTACK, .is_open = true});
    Wait(0.15s);
    EXPECT_EQ(attacks.size(), 4u) << "all four answer the call at once";

    // The second rule lets attribute 4 move and no other, which raises the count from two to three
    // of the four.
    rules.push_back(Rule(EffectType::SERVANT_MOVE, EffectCondition::attribute, 4));
    ask();
    Expect(Text("UI_DIALOG_QUEST_CANT_MOVE_SERVANT_CONFIRM", 3));
    Tap("#1");
    // The second button answered yes to the first question, and the first button no to the second.
    EXPECT_THAT(answers, ElementsAre(true, false));
    Quit(); // the listener must not outlive `attacks`
}

TEST_P(ServantJourney, TheShuffleDealsOneASecondAndSparesTheDeck) {
    OwnAll();
    Enter({lumi});
    StatusManager::Instance().AddEffect(StatusEffect::FROM_TYPE::ARTIFACT, 1, Rule(EffectType::SERVANT_SHUFFLE));
    bool isDealt = false;
    Servants::Instance().ExecServantShuffle([&] { isDealt = true; });
    Shot("servant_shuffle", 3.2s);
    // At one a second, three stand after 3.2 seconds. After 7.7 the callback is still to come, and
    // by 8.3 it has.
    EXPECT_EQ(Standing().size(), 3u);
    Wait(4.5s);
    EXPECT_FALSE(isDealt);
    Wait(0.6s);
    EXPECT_TRUE(isDealt);
    EXPECT_EQ(LendingEffects().size(), 7u);
    EXPECT_EQ(Servants::Instance().GetEquipDataList().size(), 7u);
    // Seven servants stand and lend effects, yet the saved deck still holds lumi alone.
    EXPECT_THAT(Deck(), ElementsAre(lumi, 0, 0, 0, 0, 0, 0));
}

TEST_P(ServantJourney, LooksAndVoicesLeaveTheBattleAlone) {
    Enter({ignis});
    MenuDialog& dialog = MenuDialog::CreateInstance().SetData("");
    auto& voice = Make<ServantVoiceButton>();
    voice.SetVoiceId(1);
    auto& figures = Make<SdCharacterIcon>();
    figures.AddData(ignis, true);
    dialog.AddContent(figures, voice);
    // Made along with the dialog but not shown until the figures and the voice button have been
    // tried.
    ServantPreview& preview = dialog.Create<ServantPreview>(ServantMasterManager::Instance().Get(ignis));
    dialog.Show();
    Shot("servant_figures", 0.6s);
    Tap("#voice");
    preview.Show();
    Shot("servant_preview");
    Tap("#preview_story");
    Tap("#preview_pose");
    Tap("#preview_voice");
    Shot("servant_preview_actor");
    Tap("#preview_close");
    Tap("#1");
    Step();
    // Ignis was shown as a figure and as a preview besides fighting. Neither may add to the
    // effects on the field or take them away.
    EXPECT_THAT(LendingEffects(), ElementsAre(ignis));
}

} // namespace
