/*
 * Turns bundles of table rows into grants, payment tests and spending, with `ResourceKind` doing
 * the work for each row's type. The grant calls that take bundle ids end in `GrantList`, which
 * joins the rows, marks the bundles in a shared set, grants, and only then turns to the dialog or
 * the callback. A grant can lead back in through `GrantDuplicateReward`, which reads that set to
 * stop a loop. A cost takes two calls, `IsHaveResource` and then `ExecUseResource`.
 */
#include "foundation/resources/resource_table_master.h"

#include <map>
#include <set>
#include <utility>

#include "app/rewards/reward_menu_dialog.h"
#include "engine/core/registry.h"
#include "foundation/resources/resource_kind.h"

namespace {

/// The bundles whose rows are being granted, so that owned titles and stamps whose duplicate rewards lead back to
/// one of them end the chain there.
struct BundlesUnderWay {
    // A multiset, as one id can be marked more than once, for example by the list {5, 5}, and each
    // mark comes off by itself.
    std::multiset<int> ids;
};

// Keeps its ids marked for as long as it lives, so they come off even when a grant throws. A copy
// would take off marks that it never made.
class MarkedUnderWay final {
public:
    explicit MarkedUnderWay(const std::vector<int>& bundleIds) : ids(bundleIds) {
        for (const int id : ids) Shared<BundlesUnderWay>().ids.insert(id);
    }
    ~MarkedUnderWay() {
        std::multiset<int>& underWay = Shared<BundlesUnderWay>().ids;
        // Erasing by iterator takes off one mark. Erasing by value would drop all marks of the id,
        // and for {5, 5} the second `find` would return `end()`, which must not be erased.
        for (const int id : ids) underWay.erase(underWay.find(id));
    }
    MarkedUnderWay(const MarkedUnderWay&) = delete;
    MarkedUnderWay& operator=(const MarkedUnderWay&) = delete;

private:
    const std::vector<int> ids;
};

void Grant(const std::vector<ResourceTableMaster>& rows) {
    for (const ResourceTableMaster& row : rows)
        ResourceKind::Of(row.resource_type, row.resource_type_arg).grant(row.count);
}

RewardMenuDialog& RewardsDialog(const std::vector<ResourceTableMaster>& rows, std::string title) {
    return RewardMenuDialog::CreateInstance().SetRewardList(rows).SetTitleText(std::move(title));
}

void Report(const std::vector<ResourceTableMaster>& rows, bool showDialog, std::string title,
            std::function<void()> onClose) {
    if (showDialog) {
        RewardsDialog(rows, std::move(title)).Show(std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

} // namespace

std::string ResourceTableMasterTable::GetName(const ResourceTableMaster& row) {
    return ResourceKind::Of(row.resource_type, row.resource_type_arg).name();
}

std::string ResourceTableMasterTable::GetDescription(const ResourceTableMaster& row) {
    return ResourceKind::Of(row.resource_type, row.resource_type_arg).description();
}

ResourceTableMasterManager::Rows ResourceTableMasterManager::GetList(int bundleId) const {
    Rows bundle;
    for (const ResourceTableMaster* row : Where(&ResourceTableMaster::resource_table_id, bundleId)) {
        if (row->count > 0) bundle.push_back(*row);
    }
    return bundle;
}

void ResourceTableMasterManager::ExecGetResource(int bundleId, bool showDialog, std::string title,
                                                 Callback onClose) const {
    ExecGetResourceList({bundleId}, showDialog, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::ExecGetResourceList(const std::vector<int>& bundleIds, bool showDialog,
                                                     std::string title, Callback onClose) const {
    GrantList(bundleIds, showDialog ? Shown::now : Shown::no, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::ExecGetResourceInTurn(int bundleId, std::string title, Callback onClose) const {
    ExecGetResourceListInTurn({bundleId}, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::ExecGetResourceListInTurn(const std::vector<int>& bundleIds, std::string title,
                                                           Callback onClose) const {
    GrantList(bundleIds, Shown::inTurn, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::GrantList(const std::vector<int>& bundleIds, Shown shown, std::string title,
                                           Callback onClose) const {
    Rows joined;
    for (const int bundleId : bundleIds) {
        for (ResourceTableMaster& row : GetList(bundleId)) joined.push_back(std::move(row));
    }
    {
        // The marks cover the granting alone. They are gone before the dialog or the callback, so
        // a duplicate reward that `onClose` sets off is not refused because of this grant.
        const MarkedUnderWay marked(bundleIds);
        Grant(joined);
    }
    if (shown == Shown::inTurn) return RewardsDialog(joined, std::move(title)).ShowInTurn(std::move(onClose));
    Report(joined, shown == Shown::now, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::ExecGetResourceFromResourceTableMasterListList(const Rows& list, bool showDialog,
                                                                                std::string title,
                                                                                Callback onClose) const {
    // The rows are taken as given, without the count filter of `GetList` and without a mark. A
    // duplicate reward among them gets its first mark in the nested `GrantList`.
    Grant(list);
    Report(list, showDialog, std::move(title), std::move(onClose));
}

void ResourceTableMasterManager::GrantDuplicateReward(int bundleId) const {
    // Suppose bundle 5 holds an owned title whose duplicate reward is bundle 5 again: `GrantList`
    // has marked 5, so the nested call stops here instead of recursing without end.
    if (bundleId != 0 && !Shared<BundlesUnderWay>().ids.contains(bundleId)) ExecGetResource(bundleId, false);
}

void ResourceTableMasterManager::ShowRewardMenuDialog(int bundleId, std::string title, Callback onClose) const {
    RewardsDialog(GetList(bundleId), std::move(title)).Show(std::move(onClose));
}

bool ResourceTableMasterManager::IsHaveResource(int bundleId) const {
    std::map<std::pair<std::string, int>, BigInt> needed;
    for (const ResourceTableMaster& row : GetList(bundleId)) {
        const ResourceKind kind = ResourceKind::Of(row.resource_type, row.resource_type_arg);
        // Rows of one currency share a total whatever their argument says; other types are added
        // up per argument.
        const int id = kind.IsCurrency() ? 0 : row.resource_type_arg;
        // Adds up rows of the same resource before comparing. With 100 held and two rows of 60,
        // the first passes at 60 and the second fails at 120, though each could be paid alone.
        if (kind.held() < (needed[{row.resource_type, id}] += row.count)) return false;
    }
    return true;
}

void ResourceTableMasterManager::ExecUseResource(int bundleId) const {
    for (const ResourceTableMaster& row : GetList(bundleId)) {
        ResourceKind::Of(row.resource_type, row.resource_type_arg).spend(row.count);
    }
}
