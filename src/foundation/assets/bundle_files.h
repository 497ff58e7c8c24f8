#pragma once

#include <memory>
#include <string>

#include "foundation/assets/user_asset_bundle_data.h"

class Bundle;

/// The downloaded bundles in the data folder: one version of each.
namespace bundle_files {

/// Null unless this very version is there and sound.
std::shared_ptr<Bundle> Open(const AssetBundleData& bundle);

/// Keeps a download in place of any other version. Null, with nothing changed, when the bytes are not a bundle or
/// cannot be written.
std::shared_ptr<Bundle> Store(const AssetBundleData& bundle, const std::string& bytes);

void Clear();

} // namespace bundle_files
