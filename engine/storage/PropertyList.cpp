/*
 * Turns an XML property list into a tree of PropertyValue and answers lookups in it. The loader
 * has pugixml parse the bytes in place, then a recursive walk copies each element into a variant.
 * A FormatError thrown at any depth ends in the loader, which reports it to the folder. Lookups
 * that miss return references to shared empty values, so a chain of them never fails. Integers and
 * reals are both held as double and converted when asked for.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/FormatError.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;  // bounds the recursion
constexpr std::string_view kSpace = " \t\r\n";

// The static lives until the program ends, so a reference to it cannot dangle. A reference to held
// content lasts only as long as the value it came from.
template <class Kind>
const Kind& heldOrEmpty(const PropertyValue::Content& content) {
    static const Kind kEmpty;
    const Kind* held = std::get_if<Kind>(&content);
    return held ? *held : kEmpty;
}

const PropertyValue& nullValue() {
    static const PropertyValue kNull;
    return kNull;
}

// Casting a double that is out of range is undefined, so 3e9 becomes 2147483647 as an int. The
// lower bound is lowest(), as min() of a float is a tiny positive number.
template <class Number>
Number saturated(double number) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

std::optional<double> parseNumber(std::string_view text) {
    // In blank text the search finds nothing, and min turns that into the full size, leaving an
    // empty view. Below, npos + 1 wraps to 0 and keeps it empty, so blank text is no number.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so "12px" is refused. from_chars accepts "inf" and "nan",
    // hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Gathers 6 bits a letter and emits a byte whenever 8 are there. "TWE=" gives 19, 22 and 4: after
// 12 bits comes 77 ('M') with 4 left over, after 10 comes 97 ('a'), and the last 2 bits are
// dropped.
std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        if (letter == '=' || kSpace.find(letter) != std::string_view::npos) continue;
        const std::size_t digit = kDigits.find(letter);
        if (digit == std::string_view::npos) throw FormatError("<data> is not base64");
        // Bits already emitted are not cleared. They move up and out of the unsigned word, and the
        // cast to char cuts off those still above the byte.
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<char>(bits >> bitCount));
    }
    return bytes;
}

PropertyValue::Content parse(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) throw FormatError("nested too deeply");
    const std::string_view tag = node.name();
    const char* text = node.child_value();

    if (tag == "true" || tag == "false") return tag == "true";
    if (tag == "string") return std::string(text);
    if (tag == "data") return PropertyValue::Data{decodeBase64(text)};
    if (tag == "integer" || tag == "real") {
        if (const auto number = parseNumber(text)) return *number;
        throw FormatError(formatted("\"%.40s\" is not a number", text));
    }
    if (tag == "array") {
        PropertyValue::Array items;
        for (const pugi::xml_node item : node.children()) items.emplace_back(parse(item, depth + 1));
        return items;
    }
    if (tag == "dict") {
        PropertyValue::Dictionary entries;
        // Keys and values alternate, so each step passes two siblings. A last key without a value
        // hands parse a null node, whose empty name is refused as a missing value. Repeated keys
        // are all kept.
        for (auto key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (key.name() != std::string_view("key")) throw FormatError("a value has no key");
            entries.push_back({key.child_value(), PropertyValue(parse(key.next_sibling(), depth + 1))});
        }
        return entries;
    }
    throw FormatError(tag.empty() ? "a value is missing" : formatted("<%.40s> is not a value", node.name()));
}

}  // namespace

PropertyValue::PropertyValue() = default;

PropertyValue::PropertyValue(Content content) : content_(std::move(content)) {}

// A linear search in file order, so the first of several equal keys wins.
const PropertyValue& PropertyValue::operator[](std::string_view key) const {
    const auto found = std::ranges::find(asDictionary(), key, &Entry::key);
    return found == asDictionary().end() ? nullValue() : found->value;
}

const PropertyValue& PropertyValue::operator[](std::size_t index) const {
    return index < asArray().size() ? asArray()[index] : nullValue();
}

const PropertyValue::Dictionary& PropertyValue::asDictionary() const {
    return heldOrEmpty<Dictionary>(content_);
}

const PropertyValue::Array& PropertyValue::asArray() const {
    return heldOrEmpty<Array>(content_);
}

const std::string& PropertyValue::asString() const {
    return heldOrEmpty<std::string>(content_);
}

const std::string& PropertyValue::asData() const {
    return heldOrEmpty<Data>(content_).bytes;
}

float PropertyValue::asFloat(float fallback) const {
    return saturated<float>(number().value_or(fallback));
}

// Drops the fraction: 2.9 gives 2 and -2.9 gives -2. The fallback takes the same path and fits
// unchanged.
int PropertyValue::asInt(int fallback) const {
    return saturated<int>(number().value_or(fallback));
}

bool PropertyValue::asBool(bool fallback) const {
    return number().value_or(fallback) != 0;
}

// What is neither number, boolean nor string reads as the empty string here, which spells no
// number, so the callers use their fallback.
std::optional<double> PropertyValue::number() const {
    if (const double* held = std::get_if<double>(&content_)) return *held;
    if (const bool* held = std::get_if<bool>(&content_)) return *held;
    return parseNumber(asString());
}

std::optional<PropertyValue> loadPropertyList(ResourceFolder& resources, std::string_view name) {
    std::optional<std::string> bytes = resources.read(name);
    // The folder has reported a failed read already.
    if (!bytes) return std::nullopt;
    try {
        pugi::xml_document document;
        // The parser writes into the buffer and the document points into it, so the bytes must
        // outlive the document. The returned tree holds copies and needs neither.
        const pugi::xml_parse_result result = document.load_buffer_inplace(bytes->data(), bytes->size());
        if (!result) throw FormatError(formatted("%s at byte %td", result.description(), result.offset));
        if (!document.child("plist")) throw FormatError("not a property list");
        return PropertyValue(parse(document.child("plist").first_child(), 0));
    } catch (const FormatError& fault) {
        resources.reportBad(name, fault.what());
        return std::nullopt;
    }
}

}  // namespace engine
