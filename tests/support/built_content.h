#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "content_check/content_check.h"
#include "support/temp_folder.h"

/// A small content folder of the test's own, put through the real content build.
class BuiltContent final {
public:
    std::filesystem::path Source(std::string_view path) const { return folder.Path() / "content" / path; }
    std::filesystem::path Output(std::string_view path) const { return folder.Path() / "output" / path; }

    void Write(std::string_view path, std::string_view text) const { WriteFile(Source(path), text); }

    /// Empty when the build succeeds, else what it said.
    std::string Build() const {
        const std::filesystem::path tool = ProjectFolders::OfThisBuild().content.parent_path() / "tools/content/build";
        const std::string command =
            fmt::format("cd '{}' && XDG_CACHE_HOME=\"$PWD\" '{}' output --content content >log 2>&1",
                        folder.Path().string(), tool.string());
        return std::system(command.c_str()) == 0 ? "" : "failed: " + ReadFile(folder.Path() / "log").value_or("");
    }

private:
    TempFolder folder;
};
