/*
 * Finds faults in the game's content: it reads the sources of the declared tables into rows,
 * judges the rows by the rules of their table, and then searches the .cpp files for text keys and
 * sound names that do not exist. Faults collect in one list and are returned together, so a run
 * does not stop at the first. Tables must be declared before the run, and all are read before any
 * is judged, because a value may be looked up in another table.
 */
#include "content_check/content_check.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "engine/core/files.h"

namespace fs = std::filesystem;

ProjectFolders ProjectFolders::OfThisBuild() {
    const fs::path checkout = CHECKOUT_FOLDER;
    return {.content = checkout / "content", .built = fs::path(BUILD_FOLDER) / "content", .code = checkout / "src"};
}

Faults ContentCheck::Run() {
    ReadTables();
    for (auto& [name, table] : tables) ApplyRules(name, table);
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception.
    std::error_code noFolder;
    for (const fs::path& file : fs::recursive_directory_iterator(folders.code, noFolder)) {
        if (file.extension() != ".cpp") continue;
        CheckTextKeysInCode(file);
        CheckSoundNamesInCode(file);
    }
    return faults;
}

std::map<std::string, ValueRef> ContentCheck::RowLists() const {
    std::map<std::string, ValueRef> lists;
    for (const auto& [name, table] : tables) lists.emplace(name, table.typedRows);
    return lists;
}

const std::vector<SourceRow>& ContentCheck::SourceRows(const std::string& table) const {
    // Static, so that the reference returned for an undeclared table stays valid.
    static const std::vector<SourceRow> none;
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second.rows;
}

void ContentCheck::ReadTables() {
    const auto sources = FindTableSources(folders.content, folders.built);
    for (const auto& [name, files] : sources) {
        const auto table = tables.find(name);
        for (const fs::path& file : files) {
            if (table == tables.end()) {
                // An undeclared table gives one fault for each of its files, and its rows are not
                // read.
                faults.push_back(fmt::format("{}:1: {} is not declared in tools/content_check", file.string(), name));
            } else {
                ReadSourceTable(file, table->second.typedRows, table->second.rows, faults);
            }
        }
    }
    // The other direction: a table that is declared but has no files at all.
    for (const auto& [name, table] : tables) {
        if (!sources.contains(name)) faults.push_back(name + ": the table has no source in content/tables");
    }
}

void ContentCheck::ApplyRules(const std::string& name, TableRules& table) {
    for (const std::string& column : table.namedColumns) {
        // The first row stands for all, and a table without rows cannot be asked. A wrong column
        // is a mistake in the rule, so it is told once and the table's rows are left unjudged.
        if (!table.rows.empty() && !table.rows.front().values.contains(column)) {
            return faults.push_back(fmt::format("{}: a rule names {}, which is not a field", name, column));
        }
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        for (const TableRules::Judge& judge : table.judges) {
            const std::string fault = judge(table.rows[i], i);
            if (!fault.empty()) faults.push_back(table.rows[i].place + ": " + fault);
        }
    }
}

bool ContentCheck::HasValue(const std::string& table, const std::string& column, const std::string& value) {
    // The first question about a column gathers its values, and later ones use that set. It is not
    // refreshed, so the tables must have been read before. For an undeclared table the set stays
    // empty and the answer is no.
    const auto [known, isNew] = valuesOfColumn.try_emplace({table, column});
    if (isNew && tables.contains(table)) {
        for (const SourceRow& row : tables.at(table).rows) known->second.insert(row.Joined(column));
    }
    return known->second.contains(value);
}

/// Only keys that are written out whole can be checked here; the journeys catch the composed ones.
void ContentCheck::CheckTextKeysInCode(const fs::path& file) {
    constexpr std::string_view call = "Text(\"";
    const std::string code = ReadFile(file).value_or("");
    // Starting at 1 keeps the look at the character before the call inside the text.
    for (std::size_t at = code.find(call, 1); at != std::string::npos; at = code.find(call, at + 1)) {
        const std::size_t start = at + call.size();
        const std::size_t end = code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", start);
        const std::string key = code.substr(start, end - start);
        // These two characters tell whether the key is whole. After GONE in Text("GONE", 1) they
        // are a quote and a comma, so it is checked; after a key that is continued with + they are
        // a quote and a space.
        const std::string after = code.substr(start + key.size(), 2);
        const bool isFreeCall = std::string_view(" (,{:").find(code[at - 1]) != std::string_view::npos;
        if (isFreeCall && !key.empty() && (after == "\")" || after == "\",") && !HasValue("StringMaster", "key", key)) {
            // The line number is the count of line breaks before the call, plus one.
            const auto line = std::ranges::count(std::string_view(code).substr(0, at), '\n') + 1;
            faults.push_back(fmt::format("{}:{}: no text {}", file.string(), line, key));
        }
    }
}

namespace {

/// The string literals in the arguments of the call whose opening bracket is at `open`, or the one that starts there.
std::vector<std::string> LiteralsInCall(std::string_view code, std::size_t open) {
    if (open < code.size() && code[open] == '"') {
        const std::size_t end = code.find('"', open + 1);
        return {std::string(code.substr(open + 1, end - open - 1))};
    }
    std::vector<std::string> literals;
    // The call's own bracket makes the depth 1, and nested calls go deeper. In
    // PlayBgm(Pick("dawn")) the first closing bracket leads back to 1 and the second to 0, so dawn
    // is found and the search ends there.
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        if (code[at] == '"') {
            const std::size_t end = code.find('"', at + 1);
            if (end == std::string_view::npos) break;
            literals.emplace_back(code.substr(at + 1, end - at - 1));
            // Jumps over the literal, so that brackets inside it do not change the depth.
            at = end;
        } else if (code[at] == '(') {
            ++depth;
        } else if (code[at] == ')' && --depth == 0) {
            break;
        }
    }
    return literals;
}

} // namespace

/// A name chosen at run time (a servant's voice, a story's music) is left to the journeys, as with texts.
void ContentCheck::CheckSoundNamesInCode(const fs::path& file) {
    // Each text to search for ends in the character where the literals begin: a bracket for a
    // call, a quote for an assignment. The second part is the sound's folder.
    static const std::vector<std::pair<std::string_view, std::string_view>> calls{{"PlaySe(", "SE"},
                                                                                  {"PlayBgm(", "BGM"},
                                                                                  {"PlayBgmCrossFade(", "BGM"},
                                                                                  {"PlayVoice(", "VOICE"},
                                                                                  {".bgm = \"", "BGM"}};
    const std::string code = ReadFile(file).value_or("");
    for (const auto& [call, kind] : calls) {
        for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
            // Passes over a longer name that merely ends in one of the calls. The assignment
            // starts with a dot, so a name may stand before it.
            const bool isPartOfName = std::isalnum(static_cast<unsigned char>(call[0])) && at > 0 &&
                                      (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_');
            if (isPartOfName) continue;
            for (const std::string& name : LiteralsInCall(code, at + call.size() - 1)) { // the bracket or the quote
                // Each literal in the call is taken as a name, so a choice between two sounds has
                // both of them looked up.
                if (FileExists(folders.built / "resources/Audio" / kind / (name + ".ogg"))) continue;
                const auto line = std::ranges::count(std::string_view(code).substr(0, at), '\n') + 1;
                faults.push_back(fmt::format("{}:{}: no sound {}/{}", file.string(), line, kind, name));
            }
        }
    }
}
