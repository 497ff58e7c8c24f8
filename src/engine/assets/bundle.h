#pragma once

#include <filesystem>

#include "engine/assets/asset_source.h"

struct zip;

/// Downloaded content: a zip of data files, read in memory and never unpacked to disk. It may be damaged or hostile,
/// so an entry that is corrupt or unreasonably large reads as missing.
class Bundle final : public AssetSource {
public:
    /// Both are null unless it is a sound zip.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);

    std::optional<std::string> Read(std::string_view path) override;
    /// The names of its files, sorted.
    std::vector<std::string> FileNames() const;

private:
    explicit Bundle(std::string bytes);

    bool HasFile(std::string_view path) override;
    std::shared_ptr<Texture> OpenPage(std::string_view file) override;

    std::string bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};
