/*
 * Passes each log line to a single replaceable sink, and builds text from printf formats. The text
 * and tag are views, so a sink that keeps a line must copy them.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

void printNotice(const LogLine& line) {
    if (line.level == LogLevel::Notice) std::fprintf(stderr, "%s\n", std::string(line.text).c_str());
}

LogSink currentSink = printNotice;

}  // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void logDebug(std::string_view text, std::string_view tag) {
    currentSink({LogLevel::Debug, tag, text});
}

void logNotice(std::string_view text) {
    currentSink({LogLevel::Notice, {}, text});
}

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length and so an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The measuring pass used up the arguments, so they are started again.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
