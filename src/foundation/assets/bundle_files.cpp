/*
 * Keeps each downloaded bundle as a zip file in a folder of its own, named by version and hash, so
 * that `Open` finds only the file its record describes.
 */
#include "foundation/assets/bundle_files.h"

#include <fmt/format.h>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "foundation/settings.h"

namespace bundle_files {
namespace {

std::filesystem::path Folder() {
    return Settings::Instance().dataFolder / "bundles";
}

std::filesystem::path PathOf(const AssetBundleData& bundle) {
    return Folder() / bundle.Name() / fmt::format("{}-{}.zip", bundle.version, bundle.hash);
}

} // namespace

std::shared_ptr<Bundle> Open(const AssetBundleData& bundle) {
    return bundle.HasPlainNames() ? Bundle::FromFile(PathOf(bundle)) : nullptr;
}

std::shared_ptr<Bundle> Store(const AssetBundleData& bundle, const std::string& bytes) {
    std::shared_ptr<Bundle> opened = Bundle::FromBytes(bytes);
    const std::filesystem::path path = PathOf(bundle);
    // The bytes must open as a bundle before anything is written, and other versions are removed
    // only once the new file is in place.
    if (!opened || !bundle.HasPlainNames() || !ReplaceFile(path, bytes)) return nullptr;
    for (const std::string& name : ListFiles(path.parent_path())) {
        if (name != path.filename()) RemovePath(path.parent_path() / name);
    }
    return opened;
}

void Clear() {
    RemovePath(Folder());
}

} // namespace bundle_files
