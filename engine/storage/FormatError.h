#pragma once

#include <stdexcept>

namespace engine {

// Carries the reason why a file is refused from the depths of its reader up to its loader, and no further.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
