/*
 * Keeps the record of downloaded bundles and works out which of the server's bundles are due. An
 * update compares the offered versions with the record and fills the pending list; each finished
 * download then moves one entry from there into the record. Lookups go through a map from name to
 * position, so a change to the recorded list has to be followed by `UpdateMap`. Changes stay in
 * memory until `SaveToFile` is called.
 */
#include "foundation/assets/user_asset_bundle_data.h"

#include <algorithm>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/record_json.h"
#include "foundation/net/define.h"
#include "foundation/settings.h"

std::string AssetBundleData::Url() const {
    return Define::GetAssetBundleUrl(file_name, hash);
}

bool AssetBundleData::HasPlainNames() const {
    return IsPlainFileName(file_name) && IsPlainFileName(NameHash());
}

// The pointer leads into the record's vector, so it must not be kept across a call that adds to,
// clears or reloads the record.
const AssetBundleData* UserAssetBundleData::Find(std::string_view name) const {
    const auto found = _downloadedAssetBundleMap.find(name);
    return found == _downloadedAssetBundleMap.end() ? nullptr : &stored._downloadedAssetBundles[found->second];
}

int UserAssetBundleData::GetAssetBundleVersion(std::string_view name) const {
    const AssetBundleData* bundle = Find(name);
    return bundle ? bundle->version : 0;
}

std::string UserAssetBundleData::GetAssetBundleNameHash(std::string_view name) const {
    const AssetBundleData* bundle = Find(name);
    return bundle ? bundle->NameHash() : "";
}

std::string UserAssetBundleData::GetAssetBundleUrl(std::string_view name) const {
    const AssetBundleData* bundle = Find(name);
    return bundle ? bundle->Url() : "";
}

void UserAssetBundleData::UpdateNewAssetBundles(const std::vector<AssetBundleData>& assetBundles,
                                                const std::optional<std::vector<std::string>>& selectLoadList) {
    // The list is rebuilt on each call, so indexes into the old one lose their meaning.
    pending.clear();
    for (const AssetBundleData& offered : assetBundles) {
        // No selection at all means every bundle, while an empty selection means none.
        const bool selected = !selectLoadList || std::ranges::count(*selectLoadList, offered.Name()) > 0;
        const AssetBundleData* held = Find(offered.Name());
        // Only a higher version counts: with version 3 held, an offered 3 is skipped and a 4
        // becomes due.
        if (selected && offered.HasPlainNames() && (!held || held->version < offered.version)) {
            pending.push_back(offered);
        }
    }
}

void UserAssetBundleData::SetNewAssetBundleAsDownloaded(int index) {
    if (index < 0 || index >= std::ssize(pending)) return;
    std::vector<AssetBundleData>& downloaded = stored._downloadedAssetBundles;
    const auto held = _downloadedAssetBundleMap.find(pending[index].Name());
    (held != _downloadedAssetBundleMap.end() ? downloaded[held->second] : downloaded.emplace_back()) = pending[index];
    // Later entries move down by one, so a caller that works from the front passes the same index
    // again.
    pending.erase(pending.begin() + index);
    UpdateMap();
}

void UserAssetBundleData::Clear() {
    stored = {};
    pending.clear();
    UpdateMap();
}

void UserAssetBundleData::UpdateMap() {
    _downloadedAssetBundleMap.clear();
    for (std::size_t i = 0; i < stored._downloadedAssetBundles.size(); ++i) {
        _downloadedAssetBundleMap.try_emplace(stored._downloadedAssetBundles[i].file_name, i);
    }
}

std::filesystem::path UserAssetBundleData::SavePath() {
    return Settings::Instance().dataFolder / "uab.ktj";
}

void UserAssetBundleData::LoadFromFile() {
    if (const std::optional<std::string> packed = ReadFile(SavePath())) {
        stored = ParseJson<Stored>(Gunzip(*packed).value_or("")).value_or(Stored());
        // Names are checked again here, since the file is another way for them to come in and
        // become paths.
        std::erase_if(stored._downloadedAssetBundles,
                      [](const AssetBundleData& bundle) { return !bundle.HasPlainNames(); });
    }
    UpdateMap();
}

void UserAssetBundleData::SaveToFile() const {
    ReplaceFile(SavePath(), Gzip(ToJson(stored).Dump()));
}
