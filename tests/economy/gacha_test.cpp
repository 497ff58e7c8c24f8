/*
 * Draws from small made-up gachas to pin down the rules of a pull, then holds the real gachas to
 * their own tables and rate dialogs. The rule tests add rates and a pool under id 900; Draw runs
 * the fixture's gacha and button through ExecGacha, keeps the results and returns them as short
 * text. Where servants and artifacts compete, the weights lie so far apart that the outcome is all
 * but certain. Owned servants and saved levels carry over from one draw to the next, so the order
 * of calls matters.
 */
#include <set>

#include <fmt/format.h>

#include "collection/artifact/artifact_master.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_roster.h"
#include "economy/gacha/gacha_dialogs.h"
#include "economy/gacha/gacha_lv_master.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/gacha/gacha_result_animation.h"
#include "engine/ui/label.h"
#include "foundation/save/save_wrapper.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

using Gacha = GachaManager;

/// Servants 4 to 8 have one star, 2 two, 3 three, 13 four and 1 five; artifact 1 has one star.
class GachaRules : public RulesFixture {
protected:
    static void UseRates(const std::string& rows) {
        AddRows<GachaProvideRateMaster>("gacha_provide_rate_id,type,rarity,weight\n" + rows);
    }
    static void UsePool(const std::string& rows) {
        AddRows<GachaContentsMaster>("gacha_contents_id,contents_type,contents_id,weight\n" + rows);
    }
    static void Own(std::initializer_list<int> servants) {
        for (const int id : servants) ServantRoster::AddServant(id);
    }
    /// As "s4 a1(d)".
    std::string Draw(int pulls) {
        button.gacha_count = pulls;
        results = Gacha::ExecGacha(gacha, button);
        std::string text;
        for (const GachaResultData& result : results) {
            text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", result.Item().kind.front(), result.Item().id,
                                result.isChangeDuplicateReward ? "(d)" : "");
        }
        return text;
    }

    GachaMaster gacha{.gacha_id = 900, .gacha_type = "normal", .gacha_provide_rate_id = 900};
    GachaMenuMaster button{.gacha_contents_id = 900};
    GachaResults results;
};

TEST_F(GachaRules, ANewPlayerIsSteeredToServantsAndSparedDuplicates) {
    UseRates("900,servant,1,1\n900,artifact,1,1000000");
    UsePool("900,servant,4,100000000\n900,servant,5,100000\n900,servant,6,100\n900,artifact,1,1");
    // Artifacts outweigh servants a million to one, yet the first three pulls are servants, each a
    // new one although s4 is a thousand times likelier than s5. The fourth follows the rates
    // again, and the fifth repeats a1 because the pool has no other artifact.
    EXPECT_EQ(Draw(5), "s4 s5 s6 a1 a1(d)");

    Own({20});
    Gacha::IncrementGachaForceServantNum();
    // One forced servant is stored. The first pull spends it and beats the odds, as a duplicate
    // since the pool's three servants are all owned; the second is back to the artifact.
    EXPECT_EQ(Draw(2), "s4(d) a1(d)");
    EXPECT_EQ(Gacha::GetGachaForceServantNum(), 0);
}

TEST_F(GachaRules, ALevelsGuaranteeComesBeforeTheButtonsAndTheLevelWraps) {
    UseRates("900,servant,1,100000000\n900,servant,3,100000\n900,servant,4,1");
    UsePool("900,servant,4,1\n900,servant,3,1\n900,servant,18,1000000\n900,servant,13,1");
    AddRows<GachaDisplayMaster>("gacha_id,display_type,display_type_id,scale\n900,servant,13,1");
    AddRows<GachaLvMaster>("gacha_lv_id,lv,contents_type,min_rarity,attribute_type,attribute_id\n900,3,,0,display,0");
    Own({20, 21, 22, 23});
    gacha.gacha_lv_id = 900;
    button = {.gacha_contents_id = 900, .guarantee_type = "rarity", .guarantee_arg = 3, .guarantee_count = 1};

    // Pull 1 meets the button's guarantee of three stars. The pulls run through levels 1, 2, 3, 1,
    // 2, so the third falls on level 3, whose display attribute picks the displayed servant 13
    // although servant 18 has a million times its weight.
    EXPECT_EQ(Draw(5), "s3 s4 s13 s4(d) s4(d)");
    EXPECT_TRUE(results[2].isLvGuarantee);
    EXPECT_EQ(results[3].gachaLv, 1);
    // The saved level has reached 3, so this pull is guaranteed by both the level and the button.
    // The button's rule alone would nearly always give s3; s13 shows that the level's goes first.
    EXPECT_EQ(Draw(1), "s13(d)");
}

TEST_F(GachaRules, UselessTablesFallBackWithoutFailing) {
    EXPECT_EQ(Draw(3), "");
    UseRates("900,servant,1,0");
    UsePool("900,artifact,1,0\n900,servant,4,0");
    // With every weight at 0 there is nothing to draw by, and both pulls give the pool's first
    // row, even though the only rate is for servants.
    EXPECT_EQ(Draw(2), "a1 a1(d)");
}

TEST_F(GachaRules, APreviewGrantsNothingAndIsJudgedAnewWhenReloaded) {
    UseRates("900,servant,1,1");
    UsePool("900,servant,4,1");
    gacha.gacha_type = "credit";
    // The second and third count as duplicates of the first within the draw, although the roster
    // stays empty.
    EXPECT_EQ(Draw(3), "s4 s4(d) s4(d)");
    EXPECT_FALSE(ServantRoster::IsHaveServant(4));
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::GOD_BALL), 0);

    Gacha::SaveCreditGachaResult(results);
    EXPECT_FALSE(Gacha::LoadCreditGachaResult().at(0).isChangeDuplicateReward);
    Own({4});
    // The duplicate flag is worked out on loading: the same saved result changes once servant 4 is
    // owned.
    EXPECT_TRUE(Gacha::LoadCreditGachaResult().at(0).isChangeDuplicateReward);
    Restart(); // without this test's pool
    EXPECT_TRUE(Gacha::LoadCreditGachaResult().empty());
}

TEST_F(GachaRules, ThePreviewReturnsOnTheFirstEleventhAndTwentyFirst) {
    const std::pair<DateTime, DateTime> cases[] = {{{2030, 3, 10, 23, 59}, {2030, 3, 11}},
                                                   {{2030, 3, 11}, {2030, 3, 21}},
                                                   {{2030, 1, 31}, {2030, 2, 1}},
                                                   {{2030, 12, 21}, {2031, 1, 1}}};
    // The next date is strictly later: midnight on the 11th already leads to the 21st. January 31
    // goes on to February 1, and December 21 into the next year.
    for (const auto& [drawn, next] : cases) EXPECT_EQ(Gacha::GetNearestCreditGachaRestoreDate(drawn), next);
}

TEST_F(GachaRules, LimitsSurviveARestartButNotTheAccount) {
    GachaMasterManager::Instance().AddLimitCount(1);
    Restart();
    // Gacha 1 has a limit of one, used up above. The count lives in the save, so a restart keeps
    // it and DeleteAll clears it.
    EXPECT_EQ(GachaMasterManager::Instance().GetRemainCount(1), 0);
    SaveWrapper::DeleteAll();
    EXPECT_EQ(GachaMasterManager::Instance().GetRemainCount(1), 1);
}

TEST_F(GachaRules, RemindersComeBeforeAnEndAndInTheMorningOfAStart) {
    std::string rows =
        "gacha_id,title_key,gacha_type,date_from,date_to\n"
        "1,GACHA_TITLE_1,normal,06/01 00:00,06/15 23:00\n"
        "2,GACHA_TITLE_1,normal,06/01 00:00,06/16 01:00\n"
        "3,GACHA_TITLE_1,normal,01/01 00:00,02/01 00:00";
    for (int day = 21; day >= 16; --day)
        rows += fmt::format("\n{0},GACHA_TITLE_1,normal,06/{0} 00:00,07/01 00:00", day);
    UseTable<GachaMaster>(rows);

    const auto ends = GachaMasterManager::Instance().GetGachaEndNotifactionList();
    ASSERT_EQ(ends.size(), 1);
    // Gacha 2's reminder is an hour away. Gacha 1 ends two hours earlier, so its reminder would
    // already be an hour late and is left out.
    EXPECT_EQ(ends[0].ScheduledTimeSec, 3600);
    const auto starts = GachaMasterManager::Instance().GetGachaStartNotifactionList();
    ASSERT_EQ(starts.size(), 5);
    // The rows run from the 21st down to the 16th. Less than a day away can only be the 16th, so
    // the nearest start comes first, and one of the six is left out.
    EXPECT_EQ(starts[0].ScheduledTimeSec, 19 * 3600);
}

TEST_F(GachaRules, TheRarestPullChoosesTheSceneWhoseCrystalClimbsToItsLook) {
    const GachaContentsMaster common{0, "artifact", 1};
    const GachaContentsMaster rarest{0, "servant", 1};
    EXPECT_EQ(GachaResultAnimation::SelectAnimationMaster({{&common}})->crystal, 0);
    EXPECT_EQ(GachaResultAnimation::SelectAnimationMaster({{&common}, {&rarest}, {&common}})->crystal, 4);

    std::vector<int> looks;
    // Over four answers the crystal climbs towards look 3 without falling back, and reaches it
    // only with the last.
    for (int answer = 0; answer < 4; ++answer) looks.push_back(GachaResultAnimation::CrystalIndex(answer, 4, 3));
    EXPECT_EQ(looks, (std::vector{0, 0, 1, 3}));
}

TEST_F(GachaRules, TheReportWarnsOfAPickupThatCannotComeOut) {
    UseRates("900,servant,1,3\n900,artifact,1,1");
    UsePool("900,servant,4,1\n900,servant,5,2\n900,servant,6,0");
    AddRows<GachaMenuMaster>("gacha_menu_id,gacha_contents_id\n900,900");
    AddRows<GachaDisplayMaster>("gacha_id,display_type,display_type_id,scale\n900,servant,6,1");
    gacha.gacha_menu_id = 900;

    // Servants hold 3/4 of the rates, so servant 4 gets 3/4 * 1/3 = 25% and servant 5 gets 3/4 *
    // 2/3 = 50%. Servant 6 is counted among the three candidates, but its weight of 0 means that
    // it cannot be drawn.
    const std::string report = Gacha::GetGachaCheckReport(gacha);
    for (const char* line :
         {"ガチャ候補数:3\n", "ピックアップのservant6がガチャから出ません！", ": 25.000%", ": 50.000%"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " is not in " << report;
}

using GachaContent = GachaRules;

// Visits a node before its children, and the children in order, which keeps a rate's name directly
// before its percentage, as ShownRates needs.
void CollectTexts(const Node& node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->GetText());
    for (const Node* child : node.Children()) CollectTexts(*child, texts);
}

/// What the rate dialog shows, as the percent of each "★5 Servant" under each level; level 0 is the ordinary pull.
std::map<int, std::map<std::string, double>> ShownRates(const GachaMaster& gacha) {
    std::map<std::string, int> headings{{Text("UI_GACHA_PROVIDE_RATE_TITLE_NORMAL"), 0}};
    for (const GachaLvMaster* level : GachaLvMasterManager::Instance().GetList(gacha.gacha_lv_id))
        headings[Text("UI_GACHA_LV_NUM", level->lv) + " " + GachaLvMasterManager::GetGuaranteeText(*level)] = level->lv;

    GachaProvideRateMenuDialog& dialog = GachaProvideRateMenuDialog::CreateInstance();
    dialog.Show(gacha);
    std::vector<std::string> texts;
    CollectTexts(dialog, texts);
    dialog.Destroy();

    std::map<int, std::map<std::string, double>> shown;
    std::optional<int> level;
    // A text is a rate's name when the next one ends in a percent sign. "★5 Servant" followed by
    // "3.00%" is stored as 3 under the latest heading, and the extra ++i keeps the percentage from
    // being read as a name. Texts before the first heading are passed over.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const auto heading = headings.find(texts[i]); heading != headings.end()) {
            level = heading->second;
        } else if (level && i + 1 < texts.size() && texts[i + 1].ends_with('%')) {
            shown[*level][texts[i]] = std::stod(texts[i + 1]);
            ++i;
        }
    }
    return shown;
}

TEST_F(GachaContent, EveryRateAndGuaranteeCanBeMetAndEverythingCanBeDrawn) {
    std::set<std::pair<std::string_view, int>> obtainable;
    for (const GachaMaster& row : GachaMasterManager::Instance().All()) {
        SCOPED_TRACE(row.gacha_id);
        EXPECT_EQ(Gacha::GetGachaCheckReport(row).find("警告"), std::string::npos);
        const GachaRates rates = GachaProvideRateMasterManager::Instance().GetList(row.gacha_provide_rate_id);
        const GachaMenuList buttons = GachaMenuMasterManager::Instance().GetListFromGachaMenuId(row.gacha_menu_id);
        const GachaPool pool =
            GachaContentsMasterManager::Instance().GetListFromGachaContentsId(buttons.at(0)->gacha_contents_id);

        std::size_t reachable = 0;
        for (const GachaProvideRateMaster* rate : rates) {
            const GachaPool fitting = RowsWhere(pool, [&](const GachaContentsMaster& entry) {
                return entry.contents_type == rate->type && entry.Item().Rarity() == rate->rarity;
            });
            EXPECT_FALSE(fitting.empty()) << rate->type << rate->rarity;
            // Entries are counted per rate, so one whose kind and rarity have no rate is missing
            // from the sum, which then falls short of the pool's size.
            reachable += fitting.size();
            for (const GachaContentsMaster* entry : fitting) {
                // Previews grant nothing, so an entry found only there does not count as
                // obtainable.
                if (!row.IsCredit()) obtainable.emplace(entry->contents_type, entry->contents_id);
            }
        }
        EXPECT_EQ(reachable, pool.size()) << "the contents list would show what cannot come out";

        for (const GachaLvMaster* level : GachaLvMasterManager::Instance().GetList(row.gacha_lv_id)) {
            const GachaRates allowed = Gacha::GetGachaProvideRateListFromLvMaster(row, rates, *level);
            ASSERT_FALSE(allowed.empty()) << level->lv;
            // A level's guarantee goes before the button's on the same pull, so it must promise at
            // least as much.
            for (const GachaProvideRateMaster* rate : allowed)
                EXPECT_GE(rate->rarity, std::max(level->min_rarity, buttons.back()->guarantee_arg)) << level->lv;
        }
    }
    EXPECT_EQ(obtainable.size(),
              ServantMasterManager::Instance().All().size() + ArtifactMasterManager::Instance().All().size());
}

TEST_F(GachaContent, ADatedGachaIsOpenOnEveryDayOfTheYear) {
    // Each day is tried at its local midnight. 2030 is not a leap year, so February 29 is not
    // among them.
    for (DateTime day(2030, 1, 1); day.Year() == 2030; day = day.AddDays(1)) {
        clock.SetLocal(day);
        EXPECT_TRUE(std::ranges::any_of(GachaMasterManager::Instance().GetAvailableList("normal"), [](const auto* row) {
            return !row->date_to.empty();
        })) << day;
    }
}

TEST_F(GachaContent, ALongRunOfPullsKeepsToTheRates) {
    constexpr int pulls = 20'000;
    gacha = {.gacha_type = "credit", .gacha_provide_rate_id = 1};
    button.gacha_contents_id = 2;
    std::map<std::pair<std::string_view, int>, int> counts;
    for (int i = 0; i < pulls; ++i) {
        Draw(1);
        ++counts[{results[0].Item().kind, results[0].Item().Rarity()}];
    }

    const GachaRates rates = GachaProvideRateMasterManager::Instance().GetList(1);
    for (const GachaProvideRateMaster* rate : rates) {
        const double expected = 1.0 * pulls * rate->weight / TotalWeight(rates);
        // The deviation of a count is at most the root of its expected value, so this allows four:
        // a 1% rate expects 200 and may stray by 57. The extra parentheses keep the comma inside
        // the braces from splitting the macro's arguments.
        EXPECT_NEAR((counts[{rate->type, rate->rarity}]), expected, 4 * std::sqrt(expected))
            << rate->type << rate->rarity;
    }
}

// Once the player owns enough that neither the steering nor the redraw applies, every pull keeps to the figures that
// the rate dialog shows for its level, whether ordinary or guaranteed. The pulls are made as previews, which follow the
// same rules and only grant nothing. Guaranteed pulls rewrite the saved level each time, so they are fewer, and made
// once for the gachas that share their rates and guarantee.
TEST_F(GachaContent, EveryPullKeepsToTheRatesThatItsDialogShows) {
    constexpr int ordinaryPulls = 20'000;
    constexpr int guaranteedPulls = 1'000;
    for (const int id : {1, 2, 3, 4}) ServantRoster::AddServant(id);
    for (const int id : {1, 2}) ArtifactRoster::AddArtifact(id);
    std::set<std::tuple<int, int, int, int>> guaranteesDrawn;
    for (const GachaMaster& row : GachaMasterManager::Instance().All()) {
        GachaMenuMaster ordinary = *GachaMenuMasterManager::Instance().GetListFromGachaMenuId(row.gacha_menu_id).at(0);
        ordinary.gacha_count = 1;
        ordinary.guarantee_count = 0;
        const auto shownRates = ShownRates(row);
        // One group for each level and one for the ordinary pull. Two levels with the same heading
        // would merge and make the number fall short.
        ASSERT_EQ(shownRates.size(), GachaLvMasterManager::Instance().GetList(row.gacha_lv_id).size() + 1)
            << row.gacha_id;

        for (const auto& [level, shown] : shownRates) {
            SCOPED_TRACE(fmt::format("gacha {} at level {}", row.gacha_id, level));
            GachaMaster gacha = row;
            gacha.gacha_type = "credit";
            // Without a level list, the ordinary run meets no guarantee.
            if (level == 0) gacha.gacha_lv_id = 0;
            const GachaLvMaster& guarantee = GachaLvMasterManager::Instance().Get(row.gacha_lv_id, level);
            // A display guarantee depends on what the gacha itself displays, so its id joins the
            // key. Other guarantees use 0, so that gachas with the same rates and level list share
            // one run.
            const int sharedBy = guarantee.attribute_type == "display" ? row.gacha_id : 0;
            if (level != 0 &&
                !guaranteesDrawn.emplace(row.gacha_provide_rate_id, row.gacha_lv_id, level, sharedBy).second)
                continue;

            const int pulls = level == 0 ? ordinaryPulls : guaranteedPulls;
            std::map<std::pair<std::string_view, int>, int> counts;
            for (int i = 0; i < pulls; ++i) {
                // A pull moves the saved level on, so it is put back before each one.
                if (level != 0) SaveWrapper::SetInt(Gacha::GetGachaLvSaveKey(gacha.gacha_id), level, true);
                const GachaItem item = Gacha::ExecGacha(gacha, ordinary).at(0).Item();
                ++counts[{item.kind, item.Rarity()}];
            }
            std::map<std::string, int> drawn;
            for (const auto& [rate, count] : counts)
                drawn[Text("UI_GACHA_PROVIDE_RATE_KIND_RARITY", rate.second, GachaItem::KindName(rate.first))] = count;
            for (const auto& [rate, count] : drawn) EXPECT_TRUE(shown.contains(rate)) << rate << " is not shown";
            for (const auto& [rate, percent] : shown) {
                // For 3% of 20,000 pulls this is 600. Four deviations are 4 * sqrt(600 * 0.97) =
                // 96.5, which the two small terms bring to 98.5. A rate that is shown but was
                // never drawn reads as 0 from the map and is compared all the same.
                const double expected = pulls * percent / 100;
                // Four deviations, and half of the last decimal shown.
                const double tolerance = 4 * std::sqrt(expected * (1 - percent / 100)) + pulls * 0.00005 + 1;
                EXPECT_NEAR(drawn[rate], expected, tolerance) << rate << " shown as " << percent << "%";
            }
        }
    }
}

} // namespace
