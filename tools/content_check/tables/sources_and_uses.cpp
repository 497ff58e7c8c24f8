#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collection/artifact/artifact_master.h"
#include "collection/material/material_master.h"
#include "collection/servant/servant_master.h"
#include "content_check/game_tables.h"
#include "foundation/resources/resource_table_master.h"

namespace {

/// A thing that a bundle can hold: a type of `ResourceTableMaster` and, for a servant, artifact or material, its id.
using Thing = std::pair<std::string, std::string>;

struct Column {
    std::string table;
    std::string column;
};

/// The columns that name a bundle which the player is given.
const std::vector<Column> rewardBundles{
    {"AchieveMaster", "reward_resource_table_id"},
    {"AlchemyContentMaster", "resource_table_id"},
    {"BeginnerMissionMaster", "reward_resource_table_id"},
    {"DailyOrderMaster", "reward_resource_table_id"},
    {"EventOrderMaster", "reward_resource_table_id"},
    {"IAPSeasonPackMaster", "resource_table_id"},
    {"ItemMaster", "resource_table_id"},
    {"LoginBonusMaster", "resource_table_id"},
    {"LoginSheetMaster", "resource_table_id"},
    {"QuestLevelMaster", "reward_resource_table_id"},
    {"RankingRewardTableMaster", "reward_resource_table_id"},
    {"ScoreRewardTableMaster", "reward_resource_table_id"},
    {"SpecialPackMaster", "resource_id"},
    {"StageRewardMaster", "resource_table_id"},
    {"StampMaster", "duplicate_reward_id"},
    {"TitleMaster", "duplicate_reward_id"},
    {"TournamentMaster", "round_winner_reward_id"},
    {"VideoRewardMaster", "freebie_resource_table_id"},
};

/// The columns that name a bundle which the player pays.
const std::vector<Column> costBundles{
    {"AlchemyContentMaster", "cost_resource_table_id"},   {"ArtifactCostTableMaster", "resource_table_id"},
    {"CustomSkillSettingMaster", "first_resource_id"},    {"CustomSkillSettingMaster", "resource_id"},
    {"MaterialMiningLvTableMaster", "resource_table_id"}, {"PrestageLvUpMaster", "resource_table_id"},
    {"ServantBaseMaster", "resource_table_id"},
};

/// The tables that grant a thing straight from a row of their own: the table, its type column and its id column.
const std::vector<std::array<std::string, 3>> directSources{
    {"GachaContentsMaster", "contents_type", "contents_id"},
    {"TradeCenterMaster", "trade_type", "trade_type_arg"},
    {"DropTableMaster", "drop_type", "drop_type_arg"},
    {"BountyRewardGroupMaster", "resource_type", "resource_type_arg"},
};

/// What the game's code grants or takes with no row to say so, each with where it happens.
const std::map<std::string, std::string> sourcesInCode{
    {"COIN", "enemies and bosses drop coins, by the stage's formula"},
    {"VIP_PT", "each crystal spent adds a VIP point"},
};
const std::map<std::string, std::string> usesInCode{
    {"COIN", "the player's levels and skills are bought with coins"},
    {"VIP_PT", "the points held set the VIP rank and its bonuses; they are not spent"},
    {"MATERIAL:53", "charms are bought and raised with medals"},
    {"MATERIAL:54", "the champion gacha is paid in tickets"},
    {"MATERIAL:55", "the bounty gacha is paid in posters"},
    {"MATERIAL:57", "tournament battles burn boosters"},
};

/// The currencies, which are counted and have no id.
const std::vector<std::string> currencies{"COIN", "CRYSTAL", "RELIC", "GOD_BALL", "GOD_JUICE", "DUNGEON_PT", "VIP_PT"};

bool IsCurrency(const std::string& type) {
    return std::ranges::find(currencies, type) != currencies.end();
}

/// Some tables write the type in lower case.
Thing ThingOf(std::string type, const std::string& id) {
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return {type, IsCurrency(type) ? "" : id};
}

/// Which things some row grants, and which some row takes.
struct Flows {
    std::set<Thing> sources;
    std::set<Thing> uses;
};

std::set<std::string> BundlesIn(const ContentCheck& check, const std::vector<Column>& columns) {
    std::set<std::string> ids;
    for (const auto& [table, column] : columns) {
        for (const SourceRow& row : check.SourceRows(table)) {
            const auto value = row.values.find(column);
            if (value != row.values.end()) ids.insert(value->second.begin(), value->second.end());
        }
    }
    return ids;
}

Flows FindFlows(const ContentCheck& check) {
    Flows flows;
    std::set<std::string> rewards = BundlesIn(check, rewardBundles);
    // A dialog's reward is a bundle, or a count of the type that it names.
    for (const SourceRow& row : check.SourceRows("SpecialDialogMaster")) {
        const std::string type = row.Joined("reward_type");
        if (type == "resource") {
            rewards.insert(row.Joined("reward_type_arg"));
        } else if (!type.empty()) {
            flows.sources.insert(ThingOf(type, row.Joined("reward_type_arg")));
        }
    }
    const std::set<std::string> costs = BundlesIn(check, costBundles);
    for (const ResourceTableMaster& row : check.Rows<ResourceTableMaster>()) {
        if (row.count <= 0) continue;
        const std::string bundle = std::to_string(row.resource_table_id);
        const Thing thing = ThingOf(row.resource_type, std::to_string(row.resource_type_arg));
        if (rewards.contains(bundle)) flows.sources.insert(thing);
        if (costs.contains(bundle)) flows.uses.insert(thing);
    }
    for (const auto& [table, typeColumn, idColumn] : directSources) {
        for (const SourceRow& row : check.SourceRows(table)) {
            flows.sources.insert(ThingOf(row.Joined(typeColumn), row.Joined(idColumn)));
        }
    }
    for (const SourceRow& row : check.SourceRows("MaterialMiningMaster")) {
        flows.sources.insert({"MATERIAL", row.Joined("material_id")});
    }
    for (const SourceRow& row : check.SourceRows("DungeonMaster")) {
        flows.sources.insert({row.Joined("prestage_reward_type"), ""});
    }
    return flows;
}

std::string Key(const Thing& thing) {
    return thing.second.empty() ? thing.first : thing.first + ":" + thing.second;
}

std::string JudgeFlow(const Flows& flows, const Thing& thing, bool needsUse) {
    const bool hasSource = flows.sources.contains(thing) || sourcesInCode.contains(Key(thing));
    const bool hasUse = flows.uses.contains(thing) || usesInCode.contains(Key(thing));
    if (!hasSource && needsUse && !hasUse && IsCurrency(thing.first)) return ""; // not in play: nobody holds it
    if (!hasSource && needsUse && !hasUse) return Key(thing) + " is neither granted nor spent anywhere";
    if (!hasSource) return Key(thing) + (needsUse ? " is spent but never granted" : " cannot be obtained");
    if (needsUse && !hasUse) return Key(thing) + " is granted but never spent";
    return "";
}

} // namespace

void DeclareSourcesAndUses(ContentCheck& check) {
    // The rows are all read before any rule runs, so the flows are found at the first rule that asks.
    const auto flows = std::make_shared<std::optional<Flows>>();
    const auto found = [&check, flows]() -> const Flows& {
        if (!*flows) *flows = FindFlows(check);
        return **flows;
    };
    // A currency that nothing grants and nothing spends is not in play (the wallet keeps a place for an event
    // dungeon's points, which only such a dungeon's prestige would pay); once a row grants it, it needs a use too.
    check.Table<ResourceTableMaster>().Together<ResourceTableMaster>([found](const std::vector<ResourceTableMaster>&) {
        std::string faults;
        for (const std::string& currency : currencies) {
            const std::string fault = JudgeFlow(found(), {currency, ""}, true);
            if (!fault.empty()) faults += (faults.empty() ? "" : "; ") + fault;
        }
        return faults;
    });
    check.Table<MaterialMaster>().Rule<MaterialMaster>([found](const MaterialMaster& row) {
        return JudgeFlow(found(), {"MATERIAL", std::to_string(row.material_id)}, true);
    });
    check.Table<ServantMaster>().Rule<ServantMaster>([found](const ServantMaster& row) {
        return JudgeFlow(found(), {"SERVANT", std::to_string(row.servant_id)}, false);
    });
    check.Table<ArtifactMaster>().Rule<ArtifactMaster>([found](const ArtifactMaster& row) {
        return JudgeFlow(found(), {"ARTIFACT", std::to_string(row.artifact_id)}, false);
    });
}
