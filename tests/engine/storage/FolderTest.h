/*
 * Gives each test a temporary folder, a resource reader on it, repeatable random numbers and a
 * record of the notices logged. The log sink is replaced while the fixture lives and put back at
 * its end.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ResourceFolder.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {

// An empty folder, and an ear on the log.
class FolderTest : public testing::Test {
protected:
    // The sink captures this fixture and must not outlive it.
    ~FolderTest() override { setLogSink(formerSink_); }

    std::filesystem::path pathOf(std::string_view name) const { return folder.path() / name; }
    std::string contentsOf(std::string_view name) const { return readFile(pathOf(name)).value(); }
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    void put(std::string_view name, std::string_view bytes) const { std::ofstream(pathOf(name)) << bytes; }

    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }

    // Also empties the record, so each call judges only what came since the last one. An empty
    // reason matches any text.
    void expectOneNotice(const std::string& name, const std::string& reason = "") {
        using namespace testing;
        EXPECT_THAT(takeNotices(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(reason))));
    }

    // Overwrites `count` bytes, chosen at random but alike in every run.
    std::string garbled(std::string bytes, std::size_t count) {
        while (count-- > 0) bytes[dice() % bytes.size()] = static_cast<char>(dice());
        return bytes;
    }

    // Declared before the reader, which is built from its path.
    TemporaryFolder folder;
    ResourceFolder resources{folder.path()};
    std::mt19937 dice{1};

private:
    // Must stay above the sink, whose initialiser installs a function that writes here.
    std::vector<std::string> notices_;
    LogSink formerSink_ = setLogSink([this](const LogLine& line) {
        if (line.level == LogLevel::Notice) notices_.emplace_back(line.text);
    });
};

}  // namespace engine
