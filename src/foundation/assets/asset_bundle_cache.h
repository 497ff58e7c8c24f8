#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

/// Loads what a download can update.
class AssetBundleCache final {
public:
    static AssetBundleCache& Instance() { return Shared<AssetBundleCache>(); }

    /// The CSV text of a table such as "ConstMasterTable".
    std::optional<std::string> LoadDataTable(std::string_view dataName);
};
