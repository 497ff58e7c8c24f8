#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel in std::string, here and everywhere else.

/// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string EncodeHex(std::string_view bytes);

std::string Gzip(std::string_view bytes);
/// Nothing for a stream that is damaged, cut short or would grow past the limit.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxSize = std::size_t{64} << 20);

std::uint32_t Crc32(std::string_view bytes);
