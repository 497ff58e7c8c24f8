#include "engine/core/encoding.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int gzipWindowBits = MAX_WBITS + 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text.data()), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // The library lets padding and blanks pass anywhere, and counts the padding as bytes.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(base64Alphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes.data()), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    return bytes.substr(0, bytes.size() - padding.size());
}

std::string EncodeHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Out(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    int status = inflateInit2(&stream, gzipWindowBits);
    std::string plain;
    std::array<char, 16384> chunk;
    while (status == Z_OK && plain.size() <= maxSize) {
        stream.next_out = Out(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > maxSize) return std::nullopt;
    return plain;
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, In(bytes), bytes.size()));
}
