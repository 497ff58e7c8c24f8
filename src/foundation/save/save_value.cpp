/*
 * Turns a save value into bytes and back. Decoding works from the outside in: the checksum is
 * checked first, so a payload is parsed only when its bytes are those that were encoded.
 */
#include "foundation/save/save_value.h"

#include <fmt/format.h>

#include "engine/core/encoding.h"
#include "engine/core/record_msgpack.h"

namespace {

constexpr std::size_t checksumSize = 8;

std::string Checksum(std::string_view bytes) {
    // Padded with zeros to `checksumSize` digits, as the decoder cuts off a fixed length: 0x1a2b
    // becomes "00001a2b".
    return fmt::format("{:08x}", Crc32(bytes));
}

template <std::size_t candidate = 0>
std::optional<SaveValue> DecodeKind(std::size_t kind, std::string_view payload) {
    if constexpr (candidate == std::variant_size_v<SaveValue>) {
        return std::nullopt;
    } else {
        // Tries the kinds in turn: 2 passes bool and int and is parsed as float, while 8 runs off
        // the list and gives nothing.
        if (kind != candidate) return DecodeKind<candidate + 1>(kind, payload);
        auto value = FromMsgPack<std::variant_alternative_t<candidate, SaveValue>>(payload);
        if (!value) return std::nullopt;
        return SaveValue(std::in_place_index<candidate>, std::move(*value));
    }
}

} // namespace

std::string EncodeSaveValue(const SaveValue& value) {
    const std::string body =
        static_cast<char>(value.index()) + std::visit([](const auto& held) { return ToMsgPack(held); }, value);
    return body + Checksum(body);
}

std::optional<SaveValue> DecodeSaveValue(std::string_view bytes) {
    // Leaves at least the kind byte in the body, which `front` needs.
    if (bytes.size() <= checksumSize) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - checksumSize);
    if (!bytes.ends_with(Checksum(body))) return std::nullopt;
    return DecodeKind(static_cast<unsigned char>(body.front()), body.substr(1));
}
