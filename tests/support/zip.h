/*
 * Writes the archive with libzip into a temporary folder and reads it back.
 */
#pragma once

#include <map>
#include <string>

#include <zip.h>

#include "support/temp_folder.h"

/// The bytes of a zip archive of those files.
inline std::string Zip(const std::map<std::string, std::string>& files, int method = ZIP_CM_STORE) {
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "bundle.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The last 0 leaves the bytes with the caller's map, which must outlive the closing.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), method, 1);
    }
    // Closing is what writes the archive, so the file is read after it.
    zip_close(archive);
    return ReadFile(path).value();
}
