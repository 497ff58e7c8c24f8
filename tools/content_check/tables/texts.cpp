/*
 * Checks that each text has a unique key, both languages and the same placeholders in both.
 */
#include <fmt/format.h>

#include "content_check/game_tables.h"
#include "engine/core/text.h"
#include "foundation/master/string_master.h"

namespace {

constexpr int maxPlaceholders = 20;

std::string JudgeText(const StringMaster& row) {
    if (row.key.empty()) return "a text without a key";
    if (row.ja.empty() || row.en.empty()) return fmt::format("{} lacks {}", row.key, row.ja.empty() ? "ja" : "en");
    // Compares presence, not how often or in what order. The closing bracket belongs to the
    // search, so "[p1]" is not found inside "[p12]".
    for (int number = 1; number <= maxPlaceholders; ++number) {
        const std::string placeholder = fmt::format("[p{}]", number);
        if (text::Contains(row.ja, placeholder) != text::Contains(row.en, placeholder)) {
            return fmt::format("{} has {} in one language only", row.key, placeholder);
        }
    }
    return "";
}

} // namespace

void DeclareTexts(ContentCheck& check) {
    check.Table<StringMaster>().Unique("key").Rule<StringMaster>(JudgeText);
}
