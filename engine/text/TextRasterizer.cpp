/*
 * Renders UTF-8 text as white, premultiplied pixels with Pango, Cairo and Fontconfig. The first
 * text to draw creates the font set, which then serves all later ones. Each call repairs the text,
 * lays it out against a list of families in order of preference, and paints the layout into a
 * coverage mask that is copied out as pixels. Font files join a private Fontconfig configuration
 * once, under made-up family names. All layouts share one Pango context, so its language is set
 * again for each.
 */
#include "engine/text/TextRasterizer.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>

#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

constexpr const char* kFriendlyFamily = "Comic Neue";
constexpr const char* kPlainFamilies = "Noto Sans,sans-serif";
constexpr float kLargestSize = 1024;

// The release function is part of the type: the constant converts to a function pointer when
// called, so owners are built from the bare pointer alone. unique_ptr does not call it on null.
template <class Type, auto release>
using Owned = std::unique_ptr<Type, std::integral_constant<decltype(release), release>>;

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

Image paint(PangoLayout* layout) {
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout, nullptr, &lines);
    // Text beyond the limit is cut off at the right and the bottom.
    const int width = std::min(lines.width, Image::kLongestSide);
    const int height = std::min(lines.height, Image::kLongestSide);
    if (width <= 0 || height <= 0) return {};

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_move_to(pen.get(), -lines.x, -lines.y);
    pango_cairo_show_layout(pen.get(), layout);
    // Cairo may still hold back drawing until this, so it comes before the bytes are read.
    cairo_surface_flush(surface.get());

    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // A surface that could not be made has no data.
    if (!row) return {};
    Image image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Rows are padded, so the step is the stride and not the width: a row 5 wide takes 8 bytes.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        // Coverage in all four channels is white, premultiplied: half covered gives 128, 128, 128,
        // 128.
        for (int x = 0; x < width; ++x) image.pixels.push_back({row[x], row[x], row[x], row[x]});
    }
    return image;
}

}  // namespace

// The system's fonts, and the font files used so far.
class TextRasterizer::Fonts {
public:
    explicit Fonts(ResourceFolder& resources) : resources_(resources) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_.get()), config_.get());

        // Unhinted, a text's width is in proportion to its size, which fitting it into a box relies on.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        // Rounded positions would bring back the whole-pixel steps that the options above remove.
        pango_context_set_round_glyph_positions(context_.get(), false);
    }

    Owned<PangoLayout, g_object_unref> layOut(const char* text, const TextStyle& style,
                                              const std::string& language) {
        pango_context_set_language(context_.get(), pango_language_from_string(language.c_str()));
        // A font file takes precedence over a family.
        const std::string& name = style.fontFile.empty() ? style.family : style.fontFile;
        const bool isFile = !style.fontFile.empty() || name.ends_with(".ttf");
        const std::string family = isFile ? familyOf(name) : name;
        // Pango takes each letter from the first family that has it. The first usable file gives
        // "resource1,Comic Neue,Noto Sans,sans-serif", or the same without the second name if that
        // font lacks a letter.
        std::string families = family.empty() ? "" : family + ",";
        // One borrowed letter in the middle of a word looks worse than a plainer font throughout.
        if (hasEveryLetter(kFriendlyFamily, text)) families.append(kFriendlyFamily).append(",");
        families.append(kPlainFamilies);

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), families.c_str());
        // An absolute size is in pixels, where the plain setter would take points and scale by the
        // resolution.
        pango_font_description_set_absolute_size(font.get(),
                                                 std::min(style.size, kLargestSize) * PANGO_SCALE);
        // Thin strokes get lost on a picture. A font file is shown as it was drawn.
        if (!isFile || family.empty()) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);

        Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text, -1);
        return layout;
    }

private:
    // Tests letters alone, so a missing digit, space or punctuation mark does not rule the family
    // out. The size is arbitrary, since coverage does not depend on it.
    bool hasEveryLetter(const char* family, const char* text) const {
        const Owned<PangoFontDescription, pango_font_description_free> wanted(pango_font_description_new());
        pango_font_description_set_family(wanted.get(), family);
        pango_font_description_set_size(wanted.get(), PANGO_SCALE);
        const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context_.get(), wanted.get()));
        for (; font && *text; text = g_utf8_next_char(text)) {
            const gunichar letter = g_utf8_get_char(text);
            if (g_unichar_isalpha(letter) && !pango_font_has_char(font.get(), letter)) return false;
        }
        return true;
    }

    // Empty for a file that cannot be used.
    const std::string& familyOf(const std::string& file) {
        // The entry starts out empty and stays so if the file fails, so a bad file is tried once.
        // Map nodes do not move, which keeps the returned references valid as more files are
        // added.
        const auto [entry, isNew] = families_.try_emplace(file);
        if (!isNew) return entry->second;

        // A family of its own keeps an installed font of the same name from being chosen in its place.
        const std::string family = "resource" + std::to_string(families_.size());
        if (FcPattern* face = add(file)) {
            // The pattern belongs to the configuration: it is edited in place and must not be
            // destroyed here.
            FcPatternDel(face, FC_FAMILY);
            FcPatternAddString(face, FC_FAMILY, fcText(family.c_str()));
            // Pango caches what it has looked up, and without this call it could miss the new
            // face.
            pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_.get()));
            entry->second = family;
        }
        return entry->second;
    }

    // Returns the file's first face, or null after a report. The bytes read are thrown away, as
    // Fontconfig opens the path itself, but reading gives a missing file its proper reason.
    FcPattern* add(const std::string& file) {
        if (!resources_.read(file)) return nullptr;
        const FcFontSet* faces = FcConfigGetFonts(config_.get(), FcSetApplication);
        // New faces go at the end of the set, so the old count is the index of the first new one:
        // with 2 known, it is faces->fonts[2]. The set may be null before the first file, hence
        // the second fetch after adding.
        const int known = faces ? faces->nfont : 0;
        FcConfigAppFontAddFile(config_.get(), fcText(resources_.pathOf(file).c_str()));
        faces = FcConfigGetFonts(config_.get(), FcSetApplication);

        // Stays false if no face was added, so that case and a bitmap font are refused alike.
        FcBool outlined = FcFalse;
        if (faces && faces->nfont > known) FcPatternGetBool(faces->fonts[known], FC_OUTLINE, 0, &outlined);
        if (outlined) return faces->fonts[known];
        resources_.reportBad(file, "not a usable font");
        return nullptr;
    }

    ResourceFolder& resources_;
    Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    // The context below is made from this map, so the map has to be declared first. Destruction
    // runs the other way.
    Owned<PangoFontMap, g_object_unref> map_{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    Owned<PangoContext, g_object_unref> context_{pango_font_map_create_context(map_.get())};
    std::map<std::string, std::string> families_;
};

TextRasterizer::TextRasterizer(ResourceFolder& resources) : resources_(resources) {}

// Defined here because the header knows Fonts by name only, and unique_ptr needs the whole class
// to delete it.
TextRasterizer::~TextRasterizer() = default;

Image TextRasterizer::render(std::string_view utf8, const TextStyle& style) {
    // Written as a negation so that a size that is NaN is refused too.
    if (utf8.empty() || !(style.size >= 1)) return {};
    if (!fonts_) fonts_ = std::make_unique<Fonts>(resources_);

    // Invalid bytes are replaced, and the copy ends in a null, which a string_view does not
    // promise and the layout relies on.
    const Owned<char, g_free> text(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
    const auto layout = fonts_->layOut(text.get(), style, language_);
    if (style.wrapWidth > 0) {
        // Capped at the widest image that paint can return. Centring needs a set width, so both
        // belong to this branch.
        const float width = std::min<float>(style.wrapWidth, Image::kLongestSide);
        pango_layout_set_width(layout.get(), pango_units_from_double(width));
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    }
    return paint(layout.get());
}

}  // namespace engine
