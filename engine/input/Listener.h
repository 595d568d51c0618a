#pragma once

namespace engine {

// The on-off switch of one kind of input. While off, its owner hears nothing, not even a release.
class Listener {
public:
    void enable() { isEnabled_ = true; }
    void disable() { isEnabled_ = false; }
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    bool isEnabled() const { return isEnabled_; }

private:
    bool isEnabled_ = false;
};

}  // namespace engine
