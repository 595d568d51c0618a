#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A static method of the host, named the way JNI names it. Whatever it returns is dropped.
struct HostCall {
    std::string_view className;
    std::string_view method;
    std::string_view signature;
    std::optional<std::string> argument = std::nullopt;
};

// The application that a game runs inside.
class Host {
public:
    Host() = default;
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // True if the method was found.
    virtual bool call(const HostCall& call) = 0;

    // Such as "en"; empty if the host gives none.
    virtual std::string languageCode() = 0;

    virtual void showMessageBox(std::string_view text, std::string_view title) = 0;
};

}  // namespace engine
