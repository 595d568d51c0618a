/*
 * Makes every step of an atomic write fail in turn, and kills a saving process at random moments,
 * to see that a reader finds either the old file or the new one in full. Replacements for fsync
 * and rename, steered by two flags, supply the failures that files alone cannot.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/storage/Image.h"
#include "engine/storage/Settings.h"
#include "tests/engine/storage/FolderTest.h"
#include "tests/support/FullDisk.h"

namespace {

// Both flags act on the whole process, so a case has to clear them before anything else is
// written.
bool syncFails = false;
bool renameFails = false;

int failWith(int reason) {
    errno = reason;
    return -1;
}

}  // namespace

// These two stand in for the C library's, since nothing else makes them fail on demand.
extern "C" int fsync(int file) {
    // Goes straight to the system call, because calling fsync here would call this function again.
    // The rename below uses renameat for the same reason.
    return syncFails ? failWith(EIO) : static_cast<int>(syscall(SYS_fsync, file));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return renameFails ? failWith(EROFS) : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace engine {
namespace {

using namespace testing;

class FilesTest : public FolderTest {
protected:
    FilesTest() { put("kept", "old"); }

    bool overwrite() const { return writeFileAtomically(pathOf("kept"), "something new"); }

    // The write has already run as an argument, so the checks see the folder after it: old
    // contents, no draft, one notice with the system's reason.
    void expectRefusal(bool written, int reason) {
        EXPECT_FALSE(written);
        EXPECT_EQ(contentsOf("kept"), "old");
        EXPECT_THAT(fileNames(), ElementsAre("kept"));
        expectOneNotice("kept", std::strerror(reason));
    }
};

TEST_F(FilesTest, WritingMakesTheFolderAndSweepsUpALongerDraft) {
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(writeFileAtomically(pathOf("deep/down/file"), bytes));
    EXPECT_EQ(contentsOf("deep/down/file"), bytes);

    // The draft's 100 bytes outlast the 13 new ones, so writing over it without cutting it short
    // would leave a tail.
    put("kept.new", std::string(100, 'x'));
    ASSERT_TRUE(overwrite());
    EXPECT_EQ(contentsOf("kept"), "something new");
    EXPECT_THAT(fileNames(), UnorderedElementsAre("deep", "kept"));
}

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldFileAndNoLitter) {
    expectRefusal(writeFileAtomically(pathOf("kept/inside"), "x"), ENOTDIR);

    // A dangling link in the draft's place: it cannot be written through, and it must be gone
    // afterwards too.
    std::filesystem::create_symlink("nowhere/at/all", pathOf("kept.new"));
    expectRefusal(overwrite(), ENOENT);

    bool written = true;
    {
        // The block ends the shortage before the checks run.
        const FullDisk roomForHalf(SIG_IGN, 6);
        written = overwrite();
    }
    expectRefusal(written, EFBIG);

    syncFails = true;
    expectRefusal(overwrite(), EIO);
    syncFails = false;

    renameFails = true;
    expectRefusal(overwrite(), EROFS);
    renameFails = false;
}

TEST_F(FilesTest, AKillAtAnyMomentLeavesWholeSettingsAndAWholePicture) {
    const auto save = [&](Settings& settings, int round) {
        // Both numbers get the same round before one flush, so a file in which they differ would
        // be a mixture of two saves.
        const Image picture{16, 16, std::vector(256, round % 2 ? kWhite : kBlack)};
        settings.setInt("round", round);
        settings.setInt("echo", round);
        return settings.flush() && saveRgbPng(picture, pathOf("picture.png"));
    };
    const auto saveUntilKilled = [&](Settings& settings, long microseconds) {
        const itimerval fuse{.it_interval = {}, .it_value = {0, microseconds}};
        setitimer(ITIMER_REAL, &fuse, nullptr);
        // Ends only if a save fails. The child then returns without the signal, and ASSERT_EXIT
        // reports it.
        for (int round = 1; save(settings, round);) ++round;
    };

    Settings settings(pathOf("settings"));
    settings.setInt("language", 41);
    ASSERT_TRUE(save(settings, 0));
    for (int kill = 0; kill < 40; ++kill) {
        // Starts at 1 because a timer value of 0 would disarm the fuse.
        const long microseconds = std::uniform_int_distribution(1, 8000)(dice);
        ASSERT_EXIT(saveUntilKilled(settings, microseconds), KilledBySignal(SIGALRM), "");

        const Settings found(pathOf("settings"));
        ASSERT_EQ(found.getInt("language"), 41);
        ASSERT_EQ(found.getInt("round"), found.getInt("echo"));
        std::string error;
        ASSERT_TRUE(decodePng(contentsOf("picture.png"), error)) << error;
    }
}

TEST_F(FilesTest, AResourceThatCannotBeReadIsReportedOnce) {
    std::vector<std::string> reported;
    resources.onBadResource = [&](std::string_view name) { reported.emplace_back(name); };
    std::filesystem::create_directory(pathOf("folder"));
    // Opening a pipe that nobody writes to would normally block, so it has to be refused without
    // waiting.
    mkfifo(pathOf("pipe").c_str(), 0600);

    EXPECT_EQ(resources.read("kept"), "old");
    for (const auto& [name, reason] : {std::pair{"absent", ENOENT}, {"folder", EISDIR}, {"pipe", EINVAL}}) {
        EXPECT_FALSE(resources.read(name));
        EXPECT_FALSE(resources.read(name));
        expectOneNotice(name, std::strerror(reason));
    }
    EXPECT_THAT(reported, ElementsAre("absent", "folder", "pipe"));
}

}  // namespace
}  // namespace engine
