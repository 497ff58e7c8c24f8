#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/registry.h"

/// One version of a downloadable bundle.
struct AssetBundleData {
    std::string file_name;
    int version = 0;
    std::string hash;
    RECORD_FIELDS(file_name, version, hash)

    const std::string& Name() const { return file_name; }
    std::string NameHash() const { return file_name + "-" + hash; }
    std::string Url() const;
    /// The name and hash come from the server and become paths, so nothing else is accepted.
    bool HasPlainNames() const;
};

/// The record of the bundles that have been downloaded, and the list of those that are due. A record file that cannot
/// be read lists no bundle.
class UserAssetBundleData final {
public:
    static UserAssetBundleData& Instance() { return Shared<UserAssetBundleData>(); }

    UserAssetBundleData() { LoadFromFile(); }

    /// Null when the bundle has not been downloaded.
    const AssetBundleData* Find(std::string_view name) const;
    bool HasAssetBundle(std::string_view name) const { return Find(name) != nullptr; }
    // These give 0 or the empty text for a bundle that has not been downloaded.
    int GetAssetBundleVersion(std::string_view name) const;
    std::string GetAssetBundleNameHash(std::string_view name) const;
    std::string GetAssetBundleUrl(std::string_view name) const;

    /// The bundles that are due, in the server's order.
    const std::vector<AssetBundleData>& NewAssetBundles() const { return pending; }
    /// Makes due the server's bundles that are newer than the record's; of a selection only, when one is given.
    void UpdateNewAssetBundles(const std::vector<AssetBundleData>& assetBundles,
                               const std::optional<std::vector<std::string>>& selectLoadList = std::nullopt);
    /// Moves a due bundle into the record.
    void SetNewAssetBundleAsDownloaded(int index);
    void Clear();
    /// Indexes the record by bundle name, the first entry of a name winning.
    void UpdateMap();

    static std::filesystem::path SavePath();
    void LoadFromFile();
    void SaveToFile() const;

private:
    struct Stored {
        std::vector<AssetBundleData> _downloadedAssetBundles;
        RECORD_FIELDS(_downloadedAssetBundles)
    };

    Stored stored;
    /// Positions in the record's list.
    std::map<std::string, std::size_t, std::less<>> _downloadedAssetBundleMap;
    std::vector<AssetBundleData> pending;
};
