/*
 * Holds a colour in four 8-bit channels and does arithmetic on it. Blending goes through floats of
 * 0 to 1, while multiplying stays in integers; both round to the nearest step.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From channels of 0 to 1.
    static constexpr Color fromUnit(float red, float green, float blue, float alpha) {
        const auto byte = [](float v) {
            // Clamps before the cast, which is undefined for a value out of range; NaN fails the
            // first test and gives 0. A half becomes 127.5 + 0.5 = 128.
            return static_cast<std::uint8_t>(v > 0 ? v < 1 ? v * 255 + 0.5f : 255 : 0);
        };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    // From "rrggbbaa".
    static std::optional<Color> fromHex(std::string_view text) {
        std::uint32_t bits = 0;
        const char* end = text.data() + text.size();
        // All eight characters must be hex digits, as parsing stops at the first other one.
        // "ff800040" gives 255, 128, 0, 64.
        if (text.size() != 8 || std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
        return Color{byte(24), byte(16), byte(8), byte(0)};
    }

    // The factor of 255 leaves alpha itself unchanged.
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

    friend constexpr Color operator*(Color x, Color y) {
        // Adding 127 rounds the division: 128 times 128 gives 16511 / 255 = 64.
        const auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// A `t` outside 0 to 1 overshoots as far as the channels allow.
constexpr Color lerp(Color from, Color to, float t) {
    const auto mix = [t](float p, float q) { return (p + (q - p) * t) / 255; };
    return Color::fromUnit(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a));
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
