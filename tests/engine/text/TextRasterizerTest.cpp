/*
 * Draws short strings with one rasterizer over the test's own folder and judges the pictures by
 * size, pixels and reported notices. Many checks compare two pictures from that same rasterizer,
 * so no reference images are stored. Tests of font files copy installed fonts into the folder
 * first, so they depend on what fontconfig finds on the machine.
 */
#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/engine/storage/FolderTest.h"

namespace engine {
namespace {

using namespace testing;

class TextRasterizerTest : public FolderTest {
protected:
    // fc-match answers with its nearest match, so where `pattern` is not installed another font is
    // copied and no error shows. The doubled %% leaves `%{file}` for fc-match once `formatted` is
    // done. A failed ASSERT leaves only this helper, and the test goes on.
    void putInstalledFont(const std::string& name, const char* pattern) const {
        const std::string command =
            formatted("cp \"$(fc-match -f '%%{file}' '%s')\" '%s'", pattern, pathOf(name).c_str());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    Image render(std::string_view text, const TextStyle& style = {.size = 40}) {
        return rasterizer.render(text, style);
    }

    TextRasterizer rasterizer{resources};
};

TEST_F(TextRasterizerTest, LettersAreWhiteAndWidthFollowsSize) {
    const Image large = render("Highlighter");
    EXPECT_THAT(large.pixels, AllOf(Contains(kWhite), Contains(kTransparent)));
    // White with its alpha multiplied in: a pixel covered by half is (128, 128, 128, 128), not
    // (255, 255, 255, 128).
    EXPECT_TRUE(std::ranges::all_of(large.pixels, [](Color c) { return c == Color{c.a, c.a, c.a, c.a}; }));
    EXPECT_NEAR(large.height, 48, 8);
    EXPECT_NEAR(render("Highlighter", {.size = 10}).width, large.width / 4.0, 1.5);
}

TEST_F(TextRasterizerTest, OddRequestsAreHarmless) {
    internal::CaptureStderr();
    EXPECT_EQ(render("").height, 0);
    for (const float size : {0.0f, -3.0f, NAN}) EXPECT_EQ(render("a", {.size = size}).width, 0);
    EXPECT_GT(render("a", {.size = INFINITY}).width, 0);
    // \xe4 opens a UTF-8 sequence of three bytes and only two are there. The broken end must still
    // take up room, not vanish or spoil the text before it.
    EXPECT_GT(render("cut \xe4\xb8").width, render("cut ").width);
    EXPECT_EQ(render(std::string(1000, 'W'), {.size = 12}).width, Image::kLongestSide);
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

TEST_F(TextRasterizerTest, ALongLineBreaksBetweenWords) {
    const Image line = render("Crayon de couleur", {.size = 30});
    const Image block = render("Crayon de couleur", {.size = 30, .wrapWidth = 150});
    EXPECT_LE(block.width, 150);
    EXPECT_NEAR(block.height, 2 * line.height, 2);
    // Equal pixels also show that the space at the break shifts nothing in either line.
    EXPECT_EQ(block.pixels, render("Crayon de\ncouleur", {.size = 30, .wrapWidth = 150}).pixels);
}

// A letter that no font has is drawn as a box of its own; these pairs become one shape only in a real font.
TEST_F(TextRasterizerTest, OtherScriptsBorrowAFontAndAreShaped) {
    struct Case {
        const char* language;
        std::string first;
        std::string second;
    };
    for (const auto& [language, first, second] :
         {Case{"ar", "ل", "ا"}, Case{"hi", "क्", "ष"}, Case{"ta", "க", "ு"}, Case{"ja", "か", "\u3099"}}) {
        rasterizer.setLanguage(language);
        // If each letter alone were 20 wide, the pair would have to come out under 34; two boxes
        // side by side would be about 40.
        EXPECT_LT(render(first + second).width, 0.85 * (render(first).width + render(second).width))
            << language;
    }
}

TEST_F(TextRasterizerTest, AWordIsNotPatchedTogetherFromTwoFonts) {
    const TextStyle plain{.family = "Noto Sans", .size = 40};
    EXPECT_TRUE(render("Việt").pixels == render("Việt", plain).pixels);
    // Guards the line above: if the default font were Noto Sans anyway, the two pictures of "Việt"
    // would match without any borrowing.
    EXPECT_FALSE(render("Viet").pixels == render("Viet", plain).pixels);
}

TEST_F(TextRasterizerTest, AFontFileIsUsedEvenIfItArrivesLateOrSharesAFamily) {
    // Drawn before the files are put in place, so that a font choice remembered from here would
    // show up below.
    const Image system = render("iiii");
    putInstalledFont("mono.ttf", "DejaVu Sans Mono");
    putInstalledFont("bold.ttf", "DejaVu Sans Mono:bold");

    const Image mono = render("iiii", {.fontFile = "mono.ttf", .size = 40});
    EXPECT_GT(mono.width, system.width * 3 / 2);
    // Both files hold the same family, so a lookup by family name alone would give the same face
    // twice.
    EXPECT_NE(render("iiii", {.fontFile = "bold.ttf", .size = 40}).pixels, mono.pixels);
    EXPECT_EQ(render("iiii", {.family = "mono.ttf", .size = 40}).pixels, mono.pixels);
    EXPECT_EQ(render("iiii", {.family = "No Such Family", .size = 40}).pixels, system.pixels);
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(TextRasterizerTest, ABadFontFileIsReportedOnceAndReplaced) {
    putInstalledFont("whole.ttf", "DejaVu Sans Mono");
    const std::string whole = contentsOf("whole.ttf");
    put("empty.ttf", "");
    put("stub.ttf", whole.substr(0, 500));
    put("half.ttf", whole.substr(0, whole.size() / 2));
    put("garbled.ttf", garbled(whole, whole.size()));

    for (const char* file : {"absent.ttf", "empty.ttf", "stub.ttf", "half.ttf", "garbled.ttf"}) {
        // The first use may report the file, and the second, with another text and size, must not
        // add a notice.
        render("once", {.fontFile = file});
        EXPECT_TRUE(render("Tap", {.fontFile = file, .size = 40}).pixels == render("Tap").pixels) << file;
        expectOneNotice(file);
    }
}

}  // namespace
}  // namespace engine
