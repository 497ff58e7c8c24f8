#include "collection/servant/servant_deck.h"

#include <algorithm>

#include "battle/status/status_manager.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/servant_roster.h"
#include "foundation/save/save_wrapper.h"

namespace {

constexpr std::string_view maxAttackKey = "MAX_ATTACK_PER_SEC_SAVE_KEY";

} // namespace

std::vector<UserServantData> ServantDeck::GetCurrentDeckServants() {
    std::vector<UserServantData> servants;
    for (const int id : decks.GetCurrentIds()) {
        if (id != 0) servants.push_back(ServantRoster::GetUserServant(id));
    }
    return servants;
}

bool ServantDeck::IsInCurrentDeck(int servantId) {
    return DeckDataManager::IsIdAlreadySet(GetServantDeckName(), servantId);
}

int ServantDeck::GetCurrentDeckServantCount() {
    return static_cast<int>(std::ranges::count_if(decks.GetCurrentIds(), [](int id) { return id != 0; }));
}

float ServantDeck::GetAttackPerSecondWithBonus(const UserServantData& servant) {
    const auto addPer = static_cast<float>(StatusManager::Instance().GetServantAddPer(*servant.masterData, true));
    return servant.GetAttackPerSecond() * (addPer + 100) / 100;
}

int ServantDeck::GetCurrentDeckAllServantAttack() {
    float sum = 0;
    for (const UserServantData& servant : GetCurrentDeckServants()) {
        if (StatusManager::Instance().IsCanServantMove(*servant.masterData))
            sum += GetAttackPerSecondWithBonus(servant);
    }
    return SaturateToInt(sum);
}

float ServantDeck::GetServantBallPerSec() {
    float sum = 0;
    for (const UserServantData& servant : GetCurrentDeckServants()) {
        sum += 1 / StatusManager::Instance().GetServantIntervalSec(*servant.masterData);
    }
    return sum;
}

BigInt ServantDeck::GetServantDamagePerSec(bool isRemoveSkillEffect) {
    const StatusManager& status = StatusManager::Instance();
    BigInt total;
    for (const UserServantData& servant : GetCurrentDeckServants()) {
        const ServantMaster& row = *servant.masterData;
        const int tenthsOfSecond = SaturateToInt(status.GetServantIntervalSec(row, isRemoveSkillEffect) * 10);
        total += status.GetServantDamage(row, servant.attack, isRemoveSkillEffect) * 10 / std::max(1, tenthsOfSecond);
    }
    return total;
}

int ServantDeck::GetMaxAttackPerSec() {
    if (SaveWrapper::GetInt(maxAttackKey, -1) == -1) SetMaxAttackPerSec(GetCurrentDeckAllServantAttack());
    return SaveWrapper::GetInt(maxAttackKey);
}

void ServantDeck::SetMaxAttackPerSec(int attack) {
    SaveWrapper::SetInt(maxAttackKey, attack);
}

void ServantDeck::UpdateMaxPerSecIfUpdated() {
    const int attack = GetCurrentDeckAllServantAttack();
    if (SaveWrapper::GetInt(maxAttackKey) < attack) SetMaxAttackPerSec(attack);
}
