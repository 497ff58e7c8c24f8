/*
 * Reads files out of a zip that is held in memory. `FromBytes` and `FromFile` are the ways to get
 * a bundle, and they return null unless the archive opens and its declared sizes are within the
 * limits, so the other methods can rely on `archive`. Entries are unpacked only when they are
 * read.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include <zip.h>

#include "engine/core/files.h"
#include "engine/render/texture.h"

namespace {

constexpr std::uint64_t megabyte = 1 << 20;
constexpr std::uint64_t largestEntry = 32 * megabyte;
constexpr std::uint64_t largestTotal = 256 * megabyte;

zip* Open(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // libzip takes over the source only when opening succeeds; after a failure it still has to be
    // freed here.
    if (!archive) zip_source_free(source);
    return archive;
}

/// Whether all that it claims to hold would fit in memory.
bool IsModest(zip* archive) {
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive, i, 0, &entry) != 0) return false;
        // Larger entries are not counted, because `Read` refuses them. One of 100 MB beside one of
        // 20 MB adds up to 20.
        if (entry.size <= largestEntry) total += entry.size;
    }
    return total <= largestTotal;
}

} // namespace

// libzip reads from `bytes` without copying it, so the string must stay unchanged while the
// archive is open. It is declared before `archive`, and is therefore filled first and destroyed
// last.
Bundle::Bundle(std::string zipped) : bytes(std::move(zipped)), archive(Open(bytes), zip_discard) {}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    if (bytes.empty()) return nullptr; // which libzip would take for an empty archive
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
    return bundle->archive && IsModest(bundle->archive.get()) ? bundle : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) {
    return FromBytes(ReadFile(file).value_or(""));
}

std::optional<std::string> Bundle::Read(std::string_view path) {
    zip_stat_t entry;
    if (zip_stat(archive.get(), std::string(path).c_str(), 0, &entry) != 0) return std::nullopt;
    // Must come before the buffer is allocated, as the size is only what the zip claims.
    if (entry.size > largestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    // The checksum is only compared on reading past the end.
    std::string content(entry.size, '\0');
    char beyond = 0;
    // The first read must fill the buffer and the second find the end. A short entry, a further
    // byte or a wrong checksum each make it read as missing.
    const bool whole = zip_fread(file.get(), content.data(), content.size()) == std::ssize(content) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
    return whole ? std::optional(std::move(content)) : std::nullopt;
}

std::vector<std::string> Bundle::FileNames() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        if (const char* name = zip_get_name(archive.get(), i, 0)) names.emplace_back(name);
    }
    std::ranges::sort(names);
    return names;
}

bool Bundle::HasFile(std::string_view path) {
    return zip_name_locate(archive.get(), std::string(path).c_str(), 0) >= 0;
}

std::shared_ptr<Texture> Bundle::OpenPage(std::string_view file) {
    std::optional<std::string> png = Read(file);
    // The texture is given the unpacked bytes, so it does not need the bundle afterwards.
    return png ? Texture::FromEncoded(std::move(*png)) : nullptr;
}
