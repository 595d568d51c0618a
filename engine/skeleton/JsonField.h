#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A JSON value that knows its place in the document. Taking it for what it is not throws a FormatError that
// names the place. Private to the skeleton reader.
class JsonField {
public:
    explicit JsonField(const nlohmann::json& root) : value_(&root) {}

    void require(bool condition, const std::string& complaint) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& key() const { return key_; }
    bool isNull() const;
    bool isText() const;

    JsonField operator[](const std::string& key) const;
    std::optional<JsonField> find(const std::string& key) const;

    // An absent `key` counts as an empty object or array.
    std::vector<JsonField> members() const;
    std::vector<JsonField> members(const std::string& key) const;
    std::vector<JsonField> elements() const;
    std::vector<JsonField> elements(const std::string& key) const;

    const std::string& text() const;
    float number() const;
    float number(const std::string& key, float fallback) const;

private:
    JsonField child(const nlohmann::json& value, std::string key) const;

    const nlohmann::json* value_;
    std::string path_;
    std::string key_;
};

}  // namespace engine
