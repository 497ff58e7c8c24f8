#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/files.h"

/// A new empty folder, removed with all it holds at the end of its scope.
class TempFolder final {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "lanterndeep-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path = name;
    }
    ~TempFolder() { RemovePath(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
