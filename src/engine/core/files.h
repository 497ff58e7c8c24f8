#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File helpers that report failure by their result and never throw.

bool FileExists(const std::filesystem::path& path);

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes the file in place, making its folder when that is missing.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes a temporary file and renames it, so that the file is always whole: the old one or the new. The temporary file
/// lies beside it unless another place on the same disk is given.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& temporary);

/// Makes a folder and those above it. True also when it is there already.
bool MakeFolder(const std::filesystem::path& folder);

/// Exchanges two files or folders, in one step where the disk allows it.
bool SwapPaths(const std::filesystem::path& a, const std::filesystem::path& b);

/// Removes a file, or a folder with all it holds. True when it is gone, also if it never was there.
bool RemovePath(const std::filesystem::path& path);

/// Waits until the file, or the folder's list of names, is on the disk.
bool SyncToDisk(const std::filesystem::path& path);

/// The sorted names of the files directly in a folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Whether a name from outside is safe to append to a folder: ASCII letters, digits, '_', '-' and '.', not beginning
/// with '.', and of a length that any disk takes.
bool IsPlainFileName(std::string_view name);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
