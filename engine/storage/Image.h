#pragma once

#include <cassert>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Image {
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // top row first, premultiplied

    Color at(int x, int y) const {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        const int index = y * width + x;
        return pixels[static_cast<std::size_t>(index)];
    }
};

inline Image blankImage(int width, int height) {
    const int count = width * height;
    return {width, height, std::vector(static_cast<std::size_t>(count), kTransparent)};
}

// An image with its size but no pixels. Far quicker than decoding, and finds any damage done to the file.
std::optional<Image> checkPng(std::string_view bytes, std::string& error);

std::optional<Image> decodePng(std::string_view bytes, std::string& error);

// Leaves out alpha, which shows the image as it would look over black. Logs a notice on failure.
[[nodiscard]] bool saveRgbPng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
