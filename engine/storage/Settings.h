#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Values that outlive a run. A key never written reads as false, 0 or the empty string.
class Settings {
public:
    // A damaged file is set aside, and the store starts empty.
    explicit Settings(std::filesystem::path file);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Touches the disk only if something changed. After a failure the values are still held, and the next
    // flush tries again.
    bool flush();

private:
    bool load();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
