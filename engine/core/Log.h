#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Notice };  // a notice is worth telling the person at the machine

struct LogLine {
    LogLevel level;
    std::string_view tag;
    std::string_view text;
};

using LogSink = std::function<void(const LogLine&)>;

// Returns the sink it replaces. The first one prints notices to standard error.
LogSink setLogSink(LogSink sink);

void logDebug(std::string_view text, std::string_view tag = {});
void logNotice(std::string_view text);

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace engine
