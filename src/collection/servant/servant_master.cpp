/*
 * Picks the rows whose `dictionary_open_date` counts as open, reading the clock once so that every
 * row is judged at one moment.
 */
#include "collection/servant/servant_master.h"

#include "engine/core/clock.h"
#include "foundation/time/date_util.h"

std::vector<const ServantMaster*> ServantMasterManager::GetDictionaryOpenList() const {
    const DateTime now = Clock::Instance().Now();
    return Where([&](const ServantMaster& row) { return DateUtil::IsOpenDate(row.dictionary_open_date, now); });
}
