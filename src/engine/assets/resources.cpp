/*
 * Serves the game's own content from a folder on disk. Names are turned into paths by `Locate`,
 * which keeps them inside that folder, and the constructor throws if the folder is not there.
 */
#include "engine/assets/resources.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/misses.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"

Resources::Resources() : Resources(ContentFolder() / "resources") {}

Resources::Resources(std::filesystem::path location) : folder(std::move(location)) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        throw std::runtime_error("The game's content is missing from " + folder.string() + ". Run ./play to build it.");
    }
}

Resources& Resources::Instance() {
    return Shared<Resources>();
}

std::filesystem::path Resources::ContentFolder() {
    std::error_code ignored;
    // On Linux this link leads to the running executable, so the working directory does not
    // matter. If it cannot be read, the result is the relative path `content`.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

std::optional<std::string> Resources::Read(std::string_view path) {
    return HasFile(path) ? ReadFile(Locate(path)) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view subfolder) const {
    return ListFiles(Locate(subfolder));
}

bool Resources::HasFile(std::string_view path) {
    return FileExists(Locate(path));
}

std::shared_ptr<Texture> Resources::OpenPage(std::string_view file) {
    // Captures the path and not `this`, so the page can be decoded after the source is gone. A
    // missing file is noticed only then.
    return std::make_shared<Texture>([path = Locate(file)] {
        Bitmap page = Bitmap::Decode(ReadFile(path).value_or(""));
        if (page.IsEmpty()) Misses::Report("picture", path.string());
        return page;
    });
}

std::filesystem::path Resources::Locate(std::string_view path) const {
    // Downloaded tables name resources too.
    const bool escapes = path.starts_with('/') || path.find("..") != path.npos || path.find('\0') != path.npos;
    return escapes ? std::filesystem::path() : folder / path;
}
