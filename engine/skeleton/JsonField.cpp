/*
 * Wraps the nodes of a parsed JSON document so that a failed check throws a FormatError which
 * starts with the node's path. Each field points into the document instead of copying from it, so
 * the document must outlive the fields and the string references that text() hands out. Lookups
 * build their results through child, which lengthens the path by one step, and the checks all end
 * in require.
 */
#include "engine/skeleton/JsonField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/FormatError.h"

namespace engine {

void JsonField::require(bool condition, const std::string& complaint) const {
    // The root has an empty path, so its complaint stands alone; deeper down it reads like
    // "/bones/3/name: expected a string".
    if (!condition) throw FormatError(path_.empty() ? complaint : path_ + ": " + complaint);
}

void JsonField::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const JsonField& member : members()) {
        // The complaint comes from the member itself, so the path ends in the unwanted key.
        member.require(std::ranges::find(keys, member.key_) != keys.end(), "not supported");
    }
}

bool JsonField::isNull() const {
    return value_->is_null();
}

bool JsonField::isText() const {
    return value_->is_string();
}

JsonField JsonField::operator[](const std::string& key) const {
    std::optional<JsonField> found = find(key);
    require(found.has_value(), '"' + key + "\" is missing");
    return *std::move(found);
}

std::optional<JsonField> JsonField::find(const std::string& key) const {
    require(value_->is_object(), "expected an object");
    const auto found = value_->find(key);
    if (found == value_->end()) return std::nullopt;
    return child(*found, key);
}

std::vector<JsonField> JsonField::members() const {
    require(value_->is_object(), "expected an object");
    std::vector<JsonField> result;
    for (const auto& member : value_->items()) result.push_back(child(member.value(), member.key()));
    return result;
}

std::vector<JsonField> JsonField::members(const std::string& key) const {
    const auto found = find(key);
    // A key that is present but holds something other than an object still throws.
    return found ? found->members() : std::vector<JsonField>{};
}

std::vector<JsonField> JsonField::elements() const {
    require(value_->is_array(), "expected an array");
    std::vector<JsonField> result;
    // The size before the push is the element's index, so the first one gets the key "0".
    for (const auto& element : *value_) result.push_back(child(element, std::to_string(result.size())));
    return result;
}

std::vector<JsonField> JsonField::elements(const std::string& key) const {
    const auto found = find(key);
    return found ? found->elements() : std::vector<JsonField>{};
}

const std::string& JsonField::text() const {
    require(isText(), "expected a string");
    return value_->get_ref<const std::string&>();
}

float JsonField::number() const {
    constexpr double kLargest = 1e6;  // far beyond any drawing, and far from overflowing a float
    require(value_->is_number(), "expected a number");
    // Compared as a double, before the narrowing: 1e39 would no longer fit the float.
    require(std::abs(value_->get<double>()) <= kLargest, "the number is too large");
    return value_->get<float>();
}

float JsonField::number(const std::string& key, float fallback) const {
    const auto found = find(key);
    return found ? found->number() : fallback;
}

JsonField JsonField::child(const nlohmann::json& value, std::string key) const {
    JsonField result(value);
    // The path must be built first, because the next line moves the key away.
    result.path_ = path_ + '/' + key;
    result.key_ = std::move(key);
    return result;
}

}  // namespace engine
