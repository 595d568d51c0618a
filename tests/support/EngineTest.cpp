/*
 * Sets up the engine that tests run on and fills its resource folder with files and generated
 * pictures. The constructor leaves an empty scene running, so a test can add to `scene` at once.
 * Pixels are read back from a screenshot.
 */
#include "tests/support/EngineTest.h"

#include <png.h>

#include "engine/storage/Files.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(Color color, std::ostream* out) {
    *out << formatted("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "[" << rect.left << ", " << rect.bottom << ", " << rect.right << ", " << rect.top << "]";
}

}  // namespace engine

using namespace engine;

// Headless can be given path() here because TemporaryFolder stands before it among the base
// classes and is already built.
EngineTest::EngineTest(bool withGl)
    : Headless({.resources = path(), .width = 768, .height = 1024, .draw = withGl}), scene(make<Scene>()) {
    director().replaceScene(scene);
    frame();
}

void EngineTest::addResource(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(writeFileAtomically(path() / name, bytes));
}

void EngineTest::addPicture(const std::string& name, int width, int height,
                            const std::vector<Color>& pixels) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows packed without gaps, so `pixels` must hold at least width *
    // height colours.
    EXPECT_TRUE(png_image_write_to_file(&png, (path() / name).c_str(), 0, pixels.data(), 0, nullptr))
        << png.message;
}

void EngineTest::addPicture(const std::string& name, int width, int height, Color color) {
    const int count = width * height;
    addPicture(name, width, height, std::vector(static_cast<std::size_t>(count), color));
}

Color GlEngineTest::pixelAt(Vec2 point) {
    const Image image = screenshot();
    // Points count upwards from the bottom and image rows downwards from the top: in a picture
    // 1024 high, y = 0 is row 1023. Fractions are cut off.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}
