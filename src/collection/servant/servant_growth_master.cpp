#include "collection/servant/servant_growth_master.h"

#include <algorithm>

float ServantDuplicationMasterManager::GetAttackBonus(int id, int count) const {
    if (count == 0) return 1;
    const ServantDuplicationMaster* best = nullptr;
    for (const ServantDuplicationMaster& row : All()) {
        if (row.id == id && row.count <= count && (!best || row.count >= best->count)) best = &row;
    }
    return best ? best->attack_bonus : 1;
}

int ServantDuplicationMasterManager::GetMaxDuplicationCount(int id) const {
    int most = 0;
    for (const ServantDuplicationMaster& row : All()) {
        if (row.id == id) most = std::max(most, row.count);
    }
    return most;
}
