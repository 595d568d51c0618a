/*
 * Keeps a texture's size and coverage, fetches its pixels when the coverage is first asked for,
 * and counts the bytes of all living textures.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace engine {
namespace {

std::size_t totalBytes = 0;

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height), coverage_(width, height) {
    totalBytes += bytes();
}

Texture::~Texture() {
    totalBytes -= bytes();
}

const Coverage& Texture::coverage() const {
    if (!source_) return coverage_;
    // Emptying the source first means that it runs once, and what it captured is released after
    // the call.
    const Image image = std::exchange(source_, {})();
    if (!image.pixels.empty()) {
        assert(image.width == width_ && image.height == height_);
        upload(image);
        coverage_ = Coverage(image);
    }
    return coverage_;
}

std::size_t Texture::bytesAlive() {
    return totalBytes;
}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(Color);
}

}  // namespace engine
