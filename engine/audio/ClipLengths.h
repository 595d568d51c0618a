#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class ResourceFolder;

// Measures MP3 resources by their frame headers, without decoding. Every back end asks here, so they all
// agree on how long a clip is and on which files are bad.
class ClipLengths {
public:
    explicit ClipLengths(ResourceFolder& resources) : resources_(resources) {}

    // 0 for a missing or damaged file, which is reported.
    float secondsOf(std::string_view file);

private:
    float measure(std::string_view file);

    ResourceFolder& resources_;
    std::map<std::string, float, std::less<>> known_;
};

}  // namespace engine
