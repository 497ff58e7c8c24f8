#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/save_value.h"

/// Whether an entry travels with a backup. Some passing state does not, nor that of any dungeon but the default one.
bool IsBackedUp(std::string_view key);

/// A backup as the server keeps it: save entries under their keys, with a checksum over all of them.
struct SaveContainer {
    struct Entry {
        std::string tag;
        /// As `EncodeSaveValue` writes it.
        std::string value;
        RECORD_FIELDS(tag, value)
    };

    /// Nothing for bytes that are damaged, cut short or hold no entry.
    static std::optional<SaveContainer> Unpack(std::string_view bytes);
    std::string Pack() const;

    /// An empty list is left out, as a missing entry reads the same.
    void Add(std::string tag, const SaveValue& value);

    std::vector<Entry> entries;
    RECORD_FIELDS(entries)
};
