// Bad bytes for what the game reads back of its own: a save entry, an encrypted record and a backup from the server.
// Each of them may be cut short by a crash, damaged on the disk, or altered by a player.

#include <gtest/gtest.h>

#include "engine/core/encoding.h"
#include "foundation/backup/save_container.h"
#include "foundation/save/local_data.h"
#include "foundation/save/save_wrapper.h"
#include "support/bad_bytes.h"
#include "support/rules_fixture.h"

namespace {

const std::vector<SaveValue> values = {true,
                                       12345,
                                       0.25f,
                                       std::string("123456789012345678901234567890"),
                                       DateTime(2030, 6, 15, 3),
                                       std::vector<std::string>{"a", "", "ランタン"},
                                       std::vector<int>{1, -2, 3},
                                       SaveBytes{std::string("\0\x01\xff", 3)}};

TEST(BadBytes, SaveEntry) {
    BadBytes entries;
    for (const SaveValue& value : values) entries.samples.push_back(EncodeSaveValue(value));
    entries.Feed([](std::string_view bytes) { DecodeSaveValue(bytes); });
}

TEST(BadBytes, BackupContainer) {
    SaveContainer container;
    for (std::size_t i = 0; i < values.size(); ++i) container.Add("KEY_" + std::to_string(i), values[i]);
    // The checksum of the compression turns away nearly all damage, so the MessagePack inside is damaged too.
    const BadBytes backups{.samples = {container.Pack(), Gunzip(container.Pack()).value()}, .shortRuns = 1500};
    backups.Feed([](std::string_view bytes) {
        for (const std::string& packed : {std::string(bytes), Gzip(bytes)}) {
            if (const std::optional<SaveContainer> unpacked = SaveContainer::Unpack(packed)) {
                for (const SaveContainer::Entry& entry : unpacked->entries) DecodeSaveValue(entry.value);
            }
        }
    });
}

struct Hoard {
    int gold = 0;
    std::string name;
    std::vector<std::string> items;
    std::map<std::string, int> counts;
    RECORD_FIELDS(gold, name, items, counts)
};

class SavedBadBytes : public RulesFixture {};

TEST_F(SavedBadBytes, EncryptedRecord) {
    LocalData::SaveToES2(Hoard{7, "Ember", {"lamp", "rope"}, {{"gem", 3}}}, "HOARD");
    const BadBytes records{.samples = {SaveWrapper::GetBytes("HOARD").value()}};
    records.Feed([](std::string_view bytes) {
        SaveWrapper::SetBytes("HOARD", std::string(bytes));
        LocalData::LoadFromEs2<Hoard>("HOARD");
    });
}

TEST_F(SavedBadBytes, NumbersInTheSave) {
    const BadBytes numbers{.samples = {"0", "123456789012345678901234567890", "-5", "1e30"},
                           .words = {"-", "+", "e", ".", " ", "0x"}};
    numbers.Feed([](std::string_view text) {
        SaveWrapper::SetString("BIG", text);
        SaveWrapper::GetBigInteger("BIG");
    });
}

} // namespace
