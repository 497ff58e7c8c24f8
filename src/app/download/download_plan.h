#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/assets/user_asset_bundle_data.h"

/// A row of the server's list of bundle versions.
struct AssetBundleIndexResponse {
    /// The bundle's name, "-", and the hash of its content.
    std::string file_name;
    int version = 0;
    RECORD_FIELDS(file_name, version)

    AssetBundleData ToAssetBundleData() const;
};

/// The content server's sizes in bytes, by bundle name.
using AssetInfo = std::map<std::string, int>;

/// A bundle that the list lacks counts with a guess.
std::int64_t CalcAssetDownloadSizeInByte(const AssetInfo& assetInfo, const std::vector<AssetBundleData>& bundles);

/// "600.0KB", "1.0MB".
std::string DownloadSizeText(std::int64_t bytes);
