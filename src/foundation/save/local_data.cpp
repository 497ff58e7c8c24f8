/*
 * Encrypts and decrypts the bytes of records and keeps them in files of the data folder. Each
 * stored text is a 32-byte header followed by the AES data; the header holds a fresh random salt
 * and vector, so equal records are stored differently.
 */
#include "foundation/save/local_data.h"

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "foundation/settings.h"

namespace framework {
namespace {

// Goes into the key: with another count, records stored earlier could no longer be decrypted.
constexpr int IterationCount = 13;
constexpr std::string_view TempFileName = "DTF";

/// The salt and then the initialisation vector, a block each.
constexpr std::size_t headerSize = 2 * aesBlockSize;

/// Exchanges some bytes between the salt and the vector; doing it twice undoes it.
std::string Transform(std::string header) {
    // The highest position, 14, swaps with 30, the last but one of the 32 bytes.
    for (const std::size_t position : {1, 2, 5, 8, 11, 14})
        std::swap(header[position], header[aesBlockSize + position]);
    return header;
}

std::string DeriveKey(std::string_view header) {
    return Pbkdf2(Digest::Sha1, Settings::Instance().recordPassword, header.substr(0, aesBlockSize), IterationCount,
                  aesBlockSize);
}

std::filesystem::path PathOf(std::string_view fileName) {
    return Settings::Instance().dataFolder / fileName;
}

} // namespace

std::string LocalData::Encrypt(std::string_view plain) {
    const std::string header = SecureRandomBytes(headerSize);
    // Key and vector come from the header before the exchange, so `Decrypt` must undo it first.
    return Transform(header) + EncryptAes(plain, DeriveKey(header), header.substr(aesBlockSize));
}

std::optional<std::string> LocalData::Decrypt(std::string_view stored) {
    // An empty text, which stands for a missing record, ends here.
    if (stored.size() < headerSize) return std::nullopt;
    const std::string header = Transform(std::string(stored.substr(0, headerSize)));
    return DecryptAes(stored.substr(headerSize), DeriveKey(header), header.substr(aesBlockSize));
}

std::optional<std::string> LocalData::ReadBytes(std::string_view fileName) {
    return ReadFile(PathOf(fileName));
}

bool LocalData::WriteBytes(std::string_view fileName, std::string_view bytes) {
    // Goes through the temporary file, so a write that breaks off leaves the old file whole.
    return ReplaceFile(PathOf(fileName), bytes, PathOf(TempFileName));
}

bool LocalData::Exist(std::string_view fileName) {
    return FileExists(PathOf(fileName));
}

void LocalData::Delete(std::string_view fileName) {
    std::error_code error;
    std::filesystem::remove(PathOf(fileName), error);
}

void LocalData::CleanTempFile() {
    Delete(TempFileName);
}

} // namespace framework
