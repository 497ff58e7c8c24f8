#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// One line of a reward or a cost. The rows that share an id are a bundle.
struct ResourceTableMaster {
    int resource_table_id = 0;
    /// One of the types of `ResourceKind`, in upper case.
    std::string resource_type;
    /// Which servant, artifact, material, title or stamp.
    int resource_type_arg = 0;
    int count = 0;
    RECORD_FIELDS(resource_table_id, resource_type, resource_type_arg, count)
};

/// A reward that does not come from the table.
struct ResourceData {
    std::string resource_type;
    int resource_type_arg = 0;
    int count = 0;
    RECORD_FIELDS(resource_type, resource_type_arg, count)

    ResourceTableMaster AsRow() const { return {0, resource_type, resource_type_arg, count}; }
};

class ResourceTableMasterTable final : public MasterTable<ResourceTableMaster> {
public:
    using MasterTable::MasterTable;

    /// What a row is called and what it is for; empty for a type that has no such text.
    static std::string GetName(const ResourceTableMaster& row);
    static std::string GetDescription(const ResourceTableMaster& row);
};

/// Every reward and every cost of the game is a bundle of this table, and is granted, tested and spent here.
class ResourceTableMasterManager final : public MasterManager<ResourceTableMasterManager, ResourceTableMasterTable> {
public:
    using Rows = std::vector<ResourceTableMaster>;
    using Callback = std::function<void()>;

    const Rows& GetAll() const { return All(); }
    /// The bundle: that id's rows whose count is above 0.
    Rows GetList(int bundleId) const;

    /// Each grants at once. The callback runs when the dialog closes, or before the call returns when there is none.
    /// An empty title stands for the usual one.
    void ExecGetResource(int bundleId, bool showDialog, std::string title = {}, Callback onClose = {}) const;
    void ExecGetResourceList(const std::vector<int>& bundleIds, bool showDialog, std::string title = {},
                             Callback onClose = {}) const;
    void ExecGetResourceFromResourceTableMasterListList(const Rows& list, bool showDialog, std::string title = {},
                                                        Callback onClose = {}) const;
    /// The same with its dialog, for a reward that arrives by itself: the grant is at once, and the dialog waits its
    /// turn behind any other that opened by itself.
    void ExecGetResourceInTurn(int bundleId, std::string title = {}, Callback onClose = {}) const;
    void ExecGetResourceListInTurn(const std::vector<int>& bundleIds, std::string title = {},
                                   Callback onClose = {}) const;
    /// Grants what is paid in place of a title or a stamp that is owned already, unless that bundle is being granted
    /// already: so a chain of duplicate rewards that leads back to itself ends.
    void GrantDuplicateReward(int bundleId) const;
    /// Grants nothing.
    void ShowRewardMenuDialog(int bundleId, std::string title = {}, Callback onClose = {}) const;

    /// Whether the whole bundle can be paid. An empty one can; one that holds anything but currencies and materials
    /// cannot.
    bool IsHaveResource(int bundleId) const;
    /// Spends each row that can be covered, so test first.
    void ExecUseResource(int bundleId) const;

private:
    enum class Shown { no, now, inTurn };
    void GrantList(const std::vector<int>& bundleIds, Shown shown, std::string title, Callback onClose) const;
};
