#include "engine/render/Texture.h"

#include "engine/storage/Image.h"

namespace engine {
namespace {

std::size_t totalBytes = 0;

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    totalBytes += bytes();
}

Texture::Texture(const Image& image) : Texture(image.width, image.height) {
    isOpaque_ = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    const Color* row = image.pixels.data();
    for (int y = height_; y > 0; --y, row += width_) {
        int left = 0;
        int right = width_;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        if (left == right) continue;
        // Filtering spreads a pixel into its neighbours.
        inked_ = inked_.united({static_cast<float>(left - 1), static_cast<float>(y - 2),
                                static_cast<float>(right + 1), static_cast<float>(y + 1)});
    }
    inked_ = inked_.clippedTo(bounds());
}

Texture::~Texture() {
    totalBytes -= bytes();
}

std::size_t Texture::bytesAlive() {
    return totalBytes;
}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(Color);
}

}  // namespace engine
