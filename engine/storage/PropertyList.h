#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class ResourceFolder;

// Asking for what is not there gives a null value or the fallback, so lookups chain without checks:
// `texts["Tap"][13].asString()`.
class PropertyValue {
public:
    struct Entry;
    using Dictionary = std::vector<Entry>;
    using Array = std::vector<PropertyValue>;
    struct Data {
        std::string bytes;
    };
    using Content = std::variant<std::monostate, bool, double, std::string, Data, Array, Dictionary>;

    PropertyValue();
    explicit PropertyValue(Content content);

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool isString() const { return std::holds_alternative<std::string>(content_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(content_); }

    const PropertyValue& operator[](std::string_view key) const;
    const PropertyValue& operator[](std::size_t index) const;
    const Dictionary& asDictionary() const;
    const Array& asArray() const;

    const std::string& asString() const;
    const std::string& asData() const;

    // A boolean counts as 0 or 1, and a string as the number it spells.
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    std::optional<double> number() const;

    Content content_;
};

struct PropertyValue::Entry {
    std::string key;
    PropertyValue value;
};

// Reads an XML property list, and reports a missing or malformed one to the folder.
std::optional<PropertyValue> loadPropertyList(ResourceFolder& resources, std::string_view name);

}  // namespace engine
