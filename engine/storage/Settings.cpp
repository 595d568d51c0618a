/*
 * Keeps settings as a map of text to text, loaded once on construction and written back by flush.
 * The typed getters and setters convert to and from text and all go through getString and
 * setString. Setting a value marks the store as changed only if the text differs, and that mark
 * decides whether flush writes.
 */
#include "engine/storage/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

// The file is one JSON object, with every value held as text.

namespace engine {
namespace {

template <class Number>
Number parsed(const std::string& text) {
    // from_chars leaves this 0 alone when no number is found or it does not fit.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Exact, and the same in every locale.
template <class Number>
std::string spelled(Number number) {
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // number: 0.1f becomes "0.1".
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    // A file that does not exist is a first run, not damage.
    if (!std::filesystem::exists(file_, error) || load()) return;

    const std::string aside = file_.string() + ".damaged";
    // Replaces a file set aside earlier. The error code now tells of the rename, and the notice
    // depends on it.
    std::filesystem::rename(file_, aside, error);
    logNotice("The settings in " + file_.string() + " are damaged; starting afresh" +
              (error ? "" : " and keeping them as " + aside));
}

bool Settings::load() {
    // An unreadable file becomes empty text, which fails to parse like any other damage. With
    // exceptions off, that yields a value that is no object.
    const auto json = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    const auto isText = [](const nlohmann::json& value) { return value.is_string(); };
    // All is checked before anything is stored, so a refused file leaves the map empty.
    if (!json.is_object() || !std::all_of(json.begin(), json.end(), isText)) return false;
    json.get_to(values_);
    return true;
}

bool Settings::getBool(std::string_view key) const {
    return getString(key) == "true";
}

int Settings::getInt(std::string_view key) const {
    return parsed<int>(getString(key));
}

float Settings::getFloat(std::string_view key) const {
    return parsed<float>(getString(key));
}

std::string Settings::getString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, spelled(value));
}

void Settings::setFloat(std::string_view key, float value) {
    setString(key, spelled(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    // A missing key reads as empty, so setting it to empty text stores nothing.
    if (getString(key) == value) return;
    values_[std::string(key)] = value;
    changed_ = true;
}

bool Settings::flush() {
    if (!changed_) return true;
    // Text that is not valid UTF-8 gets replacement characters, where the default would throw.
    const auto text = nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    changed_ = !writeFileAtomically(file_, text + '\n');
    return !changed_;
}

}  // namespace engine
