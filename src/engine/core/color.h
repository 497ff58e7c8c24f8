#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A colour with straight alpha, each channel from 0 to 1. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name, in either letter case.
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color Mix(Color from, Color to, float t) {
        const auto mix = [t](float x, float y) { return x + (y - x) * t; };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};
