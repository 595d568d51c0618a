#include "engine/storage/Image.h"

#include <png.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels are decoded in place");

// libpng's simplified interface hands its errors back and prints nothing.
struct Png : png_image {
    Png() : png_image() { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
};

}  // namespace

std::optional<Image> decodePng(std::string_view bytes, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = reason;
        return std::nullopt;
    };

    Png png;
    if (bytes.empty()) return fail("the file is empty");
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return fail(png.message);
    if (png.width > Image::kLongestSide || png.height > Image::kLongestSide) {
        return fail(formatted("%u by %u pixels is too large", png.width, png.height));
    }

    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height),
                std::vector<Color>(std::size_t{png.width} * png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return fail(png.message);

    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

bool saveRgbPng(const Image& image, const std::filesystem::path& path) {
    Png png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // the player is waiting
    if (image.pixels.empty()) {
        logNotice(formatted("Cannot write %s: the picture is empty", path.c_str()));
        return false;
    }
    assert(image.pixels.size() == std::size_t{png.width} * png.height);

    std::vector<png_byte> rgb(image.pixels.size() * 3);
    auto out = rgb.begin();
    for (const Color pixel : image.pixels) {
        *out++ = pixel.r;
        *out++ = pixel.g;
        *out++ = pixel.b;
    }

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        logNotice(formatted("Cannot write %s: %s", path.c_str(), png.message));
        return false;
    }
    return writeFileAtomically(path, {bytes.data(), size});
}

}  // namespace engine
