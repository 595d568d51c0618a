/*
 * Imitates a full disk by lowering the process's soft limit on file size, RLIMIT_FSIZE, for the
 * lifetime of one object. A wrapper around GoogleTest's own printer finds that object through a
 * static pointer and puts the usual limit back while it prints a result. There is one pointer and
 * one limit, so two such objects must not overlap.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>

// While it lives, a write stops after `room` bytes and calls the handler. If that returns, the write fails.
// The limit is the whole process's, so the output of the tests is let through it: a failure under a full disk
// says why, also where the output is a file.
class FullDisk {
public:
    // The handler goes in before the limit drops, because SIGXFSZ ends the process by default. The
    // limit counts a file's size, not the bytes of one call: with room 40, a file already 30 long
    // takes 10 more.
    explicit FullDisk(sighandler_t handler, rlim_t room = 40) : usualHandler_(std::signal(SIGXFSZ, handler)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // The hard limit stays as it was; an ordinary process that lowered it could not raise the
        // soft one again.
        little_ = {room, usual_.rlim_max};
        Printer::install();
        Printer::disk = this;
        setrlimit(RLIMIT_FSIZE, &little_);
    }
    // A copy would restore the limit and the handler when it ended, while the first object still
    // counted on them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit is lifted first, so that no write can meet it once the usual handler is back.
        setrlimit(RLIMIT_FSIZE, &usual_);
        Printer::disk = nullptr;
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    // Stands in for the test's printer and lifts the limit while it prints a result.
    class Printer final : public testing::TestEventListener {
    public:
        // Null while no disk is full; the printer then leaves the limit alone.
        static inline FullDisk* disk = nullptr;

        static void install() {
            testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
            // Runs once in the process, and the wrapper stays for later tests. Release hands over
            // ownership of the default printer and takes it off the list, so that results are not
            // printed twice.
            static const bool installed = [&] {
                if (testing::TestEventListener* printer = listeners.default_result_printer())
                    listeners.Append(new Printer(listeners.Release(printer)));
                return true;
            }();
            (void)installed;
        }

        void OnTestPartResult(const testing::TestPartResult& result) override {
            // Lifted only around this call, so the code under test meets the small limit again
            // right after a failed EXPECT.
            if (disk) setrlimit(RLIMIT_FSIZE, &disk->usual_);
            printer_->OnTestPartResult(result);
            if (disk) setrlimit(RLIMIT_FSIZE, &disk->little_);
        }

        // From here on events are passed on unchanged. One left out would be missing from the
        // output, as the wrapped printer is no longer on GoogleTest's list.
        void OnTestProgramStart(const testing::UnitTest& test) override {
            printer_->OnTestProgramStart(test);
        }
        void OnTestIterationStart(const testing::UnitTest& test, int iteration) override {
            printer_->OnTestIterationStart(test, iteration);
        }
        void OnEnvironmentsSetUpStart(const testing::UnitTest& test) override {
            printer_->OnEnvironmentsSetUpStart(test);
        }
        void OnEnvironmentsSetUpEnd(const testing::UnitTest& test) override {
            printer_->OnEnvironmentsSetUpEnd(test);
        }
        void OnTestSuiteStart(const testing::TestSuite& suite) override { printer_->OnTestSuiteStart(suite); }
        void OnTestStart(const testing::TestInfo& test) override { printer_->OnTestStart(test); }
        void OnTestDisabled(const testing::TestInfo& test) override { printer_->OnTestDisabled(test); }
        void OnTestEnd(const testing::TestInfo& test) override { printer_->OnTestEnd(test); }
        void OnTestSuiteEnd(const testing::TestSuite& suite) override { printer_->OnTestSuiteEnd(suite); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
        // The older names for the suite events are passed on too, since a printer may do its work
        // under either.
        void OnTestCaseStart(const testing::TestCase& suite) override {
            printer_->OnTestCaseStart(suite);
        }
        void OnTestCaseEnd(const testing::TestCase& suite) override {
            printer_->OnTestCaseEnd(suite);
        }
#endif
        void OnEnvironmentsTearDownStart(const testing::UnitTest& test) override {
            printer_->OnEnvironmentsTearDownStart(test);
        }
        void OnEnvironmentsTearDownEnd(const testing::UnitTest& test) override {
            printer_->OnEnvironmentsTearDownEnd(test);
        }
        void OnTestIterationEnd(const testing::UnitTest& test, int iteration) override {
            printer_->OnTestIterationEnd(test, iteration);
        }
        void OnTestProgramEnd(const testing::UnitTest& test) override {
            printer_->OnTestProgramEnd(test);
        }

    private:
        explicit Printer(testing::TestEventListener* printer) : printer_(printer) {}

        std::unique_ptr<testing::TestEventListener> printer_;
    };

    sighandler_t usualHandler_;
    rlimit usual_{};
    rlimit little_{};
};
