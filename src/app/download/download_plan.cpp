/*
 * Works out what a download will cost and words it for the player.
 */
#include "app/download/download_plan.h"

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace {
constexpr std::int64_t kilobyte = 1024;
constexpr std::int64_t megabyte = 1024 * kilobyte;
constexpr std::int64_t guessedSize = 200 * kilobyte;
} // namespace

AssetBundleData AssetBundleIndexResponse::ToAssetBundleData() const {
    const std::vector<std::string> pieces = text::Split(file_name, "-");
    // "caves-1f3a" gives the name "caves" and the hash "1f3a". Without a dash the hash is empty,
    // and pieces after the second are ignored.
    return {.file_name = pieces[0], .version = version, .hash = pieces.size() > 1 ? pieces[1] : ""};
}

std::int64_t CalcAssetDownloadSizeInByte(const AssetInfo& assetInfo, const std::vector<AssetBundleData>& bundles) {
    // Summed in 64 bits, as many `int` sizes together can exceed 32.
    std::int64_t total = 0;
    for (const AssetBundleData& bundle : bundles) {
        const auto listed = assetInfo.find(bundle.Name());
        total += listed == assetInfo.end() ? guessedSize : listed->second;
    }
    return total;
}

std::string DownloadSizeText(std::int64_t bytes) {
    // 1572864 bytes reach the megabyte limit and are divided by 1048576, which gives 1.5.
    const bool isLarge = bytes >= megabyte;
    const auto unit = static_cast<double>(isLarge ? megabyte : kilobyte);
    return FixedText(static_cast<double>(bytes) / unit, 1) + (isLarge ? "MB" : "KB");
}
