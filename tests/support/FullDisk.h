#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, a write stops after `room` bytes and calls the handler. If that returns, the write fails.
class FullDisk {
public:
    explicit FullDisk(sighandler_t handler, rlim_t room = 40) : usualHandler_(std::signal(SIGXFSZ, handler)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit little{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    sighandler_t usualHandler_;
    rlimit usual_{};
};
