#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // From channels of 0 to 1.
    static constexpr Color fromUnit(float red, float green, float blue, float alpha) {
        const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? v < 1 ? v * 255 + 0.5f : 255 : 0); };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

    friend constexpr Color operator*(Color x, Color y) {
        const auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
