#include "foundation/assets/asset_bundle_cache.h"

#include <fmt/format.h>

#include "engine/core/files.h"

std::optional<std::string> AssetBundleCache::LoadDataTable(std::string_view dataName) {
    // TODO(foundation): try the bundle "master", then read through Resources.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return ReadFile(programFolder / fmt::format("content/resources/Master/{}Asset.csv", dataName));
}
