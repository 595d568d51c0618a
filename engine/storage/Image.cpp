/*
 * Checks, decodes and writes PNG images through libpng's simplified interface. Checking and
 * decoding both begin with the header, which bounds the size before pixels are allocated. A check
 * then walks the chunk checksums without inflating any pixels, while a decode has libpng fill the
 * pixel array and premultiplies it in place. Either leaves the caller's error string empty on
 * success. Saving encodes in memory first, so the disk sees finished bytes only.
 */
#include "engine/storage/Image.h"

#include <png.h>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels are decoded in place");

// libpng's simplified interface hands its errors back and prints nothing.
struct Png : png_image {
    // libpng wants every field zero but the version before its first call, and the base
    // initialiser does the zeroing.
    Png() : png_image() { version = PNG_IMAGE_VERSION; }
    // Needed after checkPng above all, which opens a read and never finishes it.
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
};

// Each returns what is wrong, or nothing.
std::string faultInHeader(Png& png, std::string_view bytes) {
    if (bytes.empty()) return "the file is empty";
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return png.message;
    if (png.width > Image::kLongestSide || png.height > Image::kLongestSide)
        return formatted("%u by %u pixels is too large", png.width, png.height);
    return {};
}

// After the signature, each chunk is its length, its type, its data and a checksum of those last two.
std::string faultInChunks(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kWord = 4;
    // The header check has matched the signature by now, so at least 8 bytes are there to remove.
    // The smallest chunk, one without data, takes 12.
    for (bytes.remove_prefix(kSignature); bytes.size() >= 3 * kWord;) {
        const auto* chunk = reinterpret_cast<const png_byte*>(bytes.data());
        // The length counts the data alone. With 13 bytes of data, summed is 17 and the whole
        // chunk 25.
        const std::size_t summed = kWord + png_get_uint_32(chunk);
        if (bytes.size() < summed + 2 * kWord) break;
        if (crc32_z(0, chunk + kWord, summed) != png_get_uint_32(chunk + kWord + summed))
            return "wrong checksum";
        // Whatever follows the end chunk is not looked at.
        if (bytes.substr(kWord, kWord) == "IEND") return {};
        bytes.remove_prefix(summed + 2 * kWord);
    }
    return "the file is cut short";
}

}  // namespace

std::optional<Image> checkPng(std::string_view bytes, std::string& error) {
    Png png;
    error = faultInHeader(png, bytes);
    if (error.empty()) error = faultInChunks(bytes);
    if (!error.empty()) return std::nullopt;
    return Image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
}

std::optional<Image> decodePng(std::string_view bytes, std::string& error) {
    Png png;
    error = faultInHeader(png, bytes);
    if (!error.empty()) return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // The header check keeps the product within an int: 8192 * 8192 is 67,108,864.
    Image image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = png.message;
        return std::nullopt;
    }
    // Opaque pixels are premultiplied as they stand. Clear ones lose whatever colour the file kept
    // behind them.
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

    // An upper bound, worked out from the width, height and format set above. Writing replaces it
    // with the true length, so just that much of the buffer is passed on.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        logNotice(formatted("Cannot write %s: %s", path.c_str(), png.message));
        return false;
    }
    return writeFileAtomically(path, {bytes.data(), size});
}

}  // namespace engine
