#pragma once

#include <filesystem>

#include "engine/assets/asset_source.h"

/// The content that is built into the game. To read it from elsewhere, provide the registry with another one.
class Resources final : public AssetSource {
public:
    /// Reads `ContentFolder()/resources`. Both constructors throw `std::runtime_error` when the folder is missing.
    Resources();
    explicit Resources(std::filesystem::path folder);
    static Resources& Instance();

    /// Where the content build puts its output: `content` beside the executable.
    static std::filesystem::path ContentFolder();

    std::optional<std::string> Read(std::string_view path) override;
    /// The sorted names of the files directly in one of its folders.
    std::vector<std::string> List(std::string_view subfolder) const;

private:
    bool HasFile(std::string_view path) override;
    std::shared_ptr<Texture> OpenPage(std::string_view file) override;
    /// Empty for a path that would lead out of the folder.
    std::filesystem::path Locate(std::string_view path) const;

    std::filesystem::path folder;
};
