#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, keys and ciphertexts are raw bytes; `EncodeHex` makes text of them.

/// The size of an AES-128 key, of its blocks and of the initialisation vector.
constexpr std::size_t aesBlockSize = 16;

enum class Digest { Sha1, Sha256 };

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, std::size_t size);

/// AES-128-CBC with PKCS7 padding.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Bytes from the system's cryptographic source, which no seed repeats.
std::string SecureRandomBytes(std::size_t count);
/// Characters drawn evenly from an alphabet of at most 256, by the same source.
std::string SecureRandomText(std::size_t length, std::string_view alphabet);
