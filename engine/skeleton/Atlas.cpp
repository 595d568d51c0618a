/*
 * Parses an atlas line by line in one fixed order and throws at the first line that does not fit.
 * Lines holds the unread rest and the line number; its readers build on next, so a complaint names
 * the line last read. readAtlas reads the page's head, then has readRegion take one region after
 * another until only blanks remain.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/storage/FormatError.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    // Trailing blank lines count as the end, so they do not start another region.
    bool atEnd() const { return trimmed(rest_).empty(); }

    void require(bool condition, const std::string& complaint) const {
        if (!condition) throw FormatError("line " + std::to_string(number_) + ": " + complaint);
    }

    std::string_view next() {
        ++number_;
        require(!rest_.empty(), "the file ends too soon");
        const std::string_view line = rest_.substr(0, rest_.find('\n'));
        // The last line may lack its newline, so the cut is limited to what is left: for a rest of
        // "ab" it is 2, not 3.
        rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
        return trimmed(line);
    }

    std::string name() {
        const std::string_view line = next();
        const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
        require(!line.empty() && std::ranges::all_of(line, printable), "expected a name in plain ASCII");
        return std::string(line);
    }

    // The result points into the text given to the constructor, which must outlive it.
    std::string_view value(const std::string& key) {
        const std::string_view line = next();
        require(line.starts_with(key + ':'), "expected \"" + key + ":\"");
        return trimmed(line.substr(key.size() + 1));
    }

    Vec2 pair(const std::string& key) {
        const std::string_view text = value(key);
        const std::size_t comma = text.find(',');
        require(comma != std::string_view::npos, "expected two numbers");
        return {pixels(trimmed(text.substr(0, comma))), pixels(trimmed(text.substr(comma + 1)))};
    }

private:
    // Takes whole numbers from 0 to 65535 with nothing after them; a sign, a fraction or a further
    // comma fails. A float holds them exactly, so readRegion can compare with ==.
    float pixels(std::string_view text) const {
        std::uint16_t result = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        require(error == std::errc{} && end == text.data() + text.size(), "expected a number of pixels");
        return result;
    }

    std::string_view rest_;
    int number_ = 0;
};

Rect readRegion(Lines& lines, Size page) {
    lines.require(lines.value("rotate") == "false", "turned regions are not supported");
    const Vec2 from = lines.pair("xy");
    const Vec2 size = lines.pair("size");
    const Vec2 to = from + size;
    lines.require(size.x > 0 && size.y > 0, "the region is empty");
    lines.require(to.x <= page.width && to.y <= page.height, "the region runs off the page");
    lines.require(lines.pair("orig") == size, "trimmed regions are not supported");
    lines.require(lines.pair("offset") == Vec2{}, "trimmed regions are not supported");
    lines.require(lines.value("index") == "-1", "numbered regions are not supported");
    // The file counts y down from the top, the Rect up from the bottom. On a page 128 high, y 10
    // and height 20 become 98 to 118.
    return {from.x, page.height - to.y, to.x, page.height - from.y};
}

}  // namespace

Atlas readAtlas(std::string_view text) {
    Lines lines(text);
    Atlas atlas;
    lines.require(lines.next().empty(), "expected a blank line");
    atlas.page = lines.name();
    const Vec2 size = lines.pair("size");
    lines.require(size.x > 0 && size.y > 0, "the page is empty");
    atlas.pageSize = {size.x, size.y};
    // The values are dropped, but the lines must be there in this order.
    for (const char* ignored : {"format", "filter", "repeat"}) lines.value(ignored);

    while (!lines.atEnd()) {
        const std::string name = lines.name();
        lines.require(!atlas.regions.contains(name), "a second region \"" + name + '"');
        atlas.regions[name] = readRegion(lines, atlas.pageSize);
    }
    return atlas;
}

}  // namespace engine
