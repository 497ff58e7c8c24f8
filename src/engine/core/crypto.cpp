#include "engine/core/crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

/// These calls fail only when the library itself is unusable; going on would hand out zeros as secrets.
void Require(int status) {
    if (status != 1) throw std::runtime_error("The cryptographic library failed");
}

std::string Hash(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
    return digest;
}

std::optional<std::string> Aes(Direction way, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != aesBlockSize || iv.size() != aesBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit(context.get(), EVP_aes_128_cbc(), In(key), In(iv), way == Direction::Encrypt));
    std::string output(input.size() + aesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Hash(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Hash(EVP_sha256(), bytes);
}

std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations,
                              digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256(), Length(key), Out(key)));
    return key;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Direction::Decrypt, cipher, key, iv);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

std::string SecureRandomText(std::size_t length, std::string_view alphabet) {
    // Bytes past the last whole round of the alphabet would favour its first characters.
    const std::size_t evenLimit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        for (const unsigned char byte : SecureRandomBytes(length - text.size())) {
            if (byte < evenLimit) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}
