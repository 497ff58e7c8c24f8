#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content_check/table_rules.h"
#include "engine/core/type_name.h"

struct ProjectFolders {
    /// The folders of the checkout and the build that this program was made from.
    static ProjectFolders OfThisBuild();

    std::filesystem::path content;
    /// What the content build made of it.
    std::filesystem::path built;
    /// The game's code, which asks for texts by key and for sounds by name.
    std::filesystem::path code;
};

/// Checks the tables' source files against the row structs and the rules declared for them, so that a slip in the
/// content is found with its file and line instead of in play.
class ContentCheck final {
public:
    explicit ContentCheck(ProjectFolders folders) : folders(std::move(folders)) {}

    /// Declares a table. A later feature may call it again to add rules of its own.
    template <Record Row>
    TableRules& Table() {
        TableRules& rules =
            tables.try_emplace(std::string(TypeName<Row>()), *this, std::make_shared<std::vector<Row>>()).first->second;
        rules.applies = [](const SourceRow&) { return true; };
        return rules;
    }

    /// Call it once, when all tables are declared.
    Faults Run();

    /// Each declared table's list of rows, by the row's name.
    std::map<std::string, ValueRef> RowLists() const;
    /// A declared table's rows, which are there once the rules run.
    template <Record Row>
    const std::vector<Row>& Rows() const {
        return tables.at(std::string(TypeName<Row>())).typedRows.template As<std::vector<Row>>();
    }
    /// A declared table's rows as they were written, which are there once the rules run; none for an unknown table.
    const std::vector<SourceRow>& SourceRows(const std::string& table) const;
    const ProjectFolders& Folders() const { return folders; }
    bool HasValue(const std::string& table, const std::string& column, const std::string& value);

private:
    void ReadTables();
    void ApplyRules(const std::string& name, TableRules& table);
    void CheckTextKeysInCode(const std::filesystem::path& file);
    void CheckSoundNamesInCode(const std::filesystem::path& file);

    ProjectFolders folders;
    std::map<std::string, TableRules> tables;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> valuesOfColumn;
    Faults faults;
};
