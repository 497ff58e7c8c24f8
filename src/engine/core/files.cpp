#include "engine/core/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t maxPlainNameLength = 200;

/// An open file, closed with its scope.
class Descriptor final {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

bool WriteInPlace(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t count = write(file.number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

} // namespace

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const ssize_t count = read(file.number, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    return WriteInPlace(path, bytes) || (MakeFolder(path.parent_path()) && WriteInPlace(path, bytes));
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    return ReplaceFile(path, bytes, path.native() + ".tmp");
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, const fs::path& temporary) {
    if (WriteFile(temporary, bytes) &&
        (Rename(temporary, path) || (MakeFolder(path.parent_path()) && Rename(temporary, path)))) {
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool SwapPaths(const fs::path& a, const fs::path& b) {
    if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
    const fs::path parked = b.native() + ".old";
    if (!RemovePath(parked) || !Rename(b, parked)) return false;
    const bool moved = Rename(a, b);
    Rename(parked, moved ? a : b);
    return moved;
}

bool RemovePath(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool SyncToDisk(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    return file.number >= 0 && fsync(file.number) == 0;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unknownType;
        if (entry->is_regular_file(unknownType)) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789abcdefghijklmnopqrstuvwxyz-.";
    return !name.empty() && name.size() <= maxPlainNameLength && name.front() != '.' &&
           name.find_first_not_of(allowed) == std::string_view::npos;
}

std::filesystem::path ProgramFolder() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}
