#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/record.h"

/// Complaints, each as "file:line: what is wrong".
using Faults = std::vector<std::string>;

/// A row as it was written, for the rules to judge.
struct SourceRow {
    /// "file:line".
    std::string place;
    /// Each field's value as plain text: one per element of a list, none for an optional that is absent.
    std::map<std::string, std::vector<std::string>, std::less<>> values;

    std::string Joined(std::string_view column) const;
};

/// The source files of every table, by its row's name. A generator is stood in for by the rows that the build made.
std::map<std::string, std::vector<std::filesystem::path>> FindTableSources(const std::filesystem::path& content,
                                                                           const std::filesystem::path& built);

/// Appends a file's rows to `typedRows`, a list of records, and to `rows`. It is stricter than the game's import, which
/// passes over an unknown column and takes any word for true.
void ReadSourceTable(const std::filesystem::path& file, ValueRef typedRows, std::vector<SourceRow>& rows,
                     Faults& faults);
