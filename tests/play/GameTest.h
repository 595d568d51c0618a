#pragma once

#include <source_location>

#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/player/Child.h"
#include "tools/player/Sights.h"

// A freshly launched game. Whatever a test does, no resource may turn out to be missing.
class GameTest : public testing::Test, public Child {
protected:
    explicit GameTest(replay::Options options = {}) : Child(std::move(options)) {}

    void TearDown() override {
        EXPECT_THAT(engine::resources().badNames(), testing::IsEmpty());
        finishSightRecord();
    }

    // What rests in sight, once the screen has settled, is as the record of this moment says: the record
    // beside the test, in sights/<suite>.<test>.txt. With PELLINWICK_WRITE_SIGHTS=1 the records are written
    // anew instead, to be read and kept.
    void expectInSight(const std::string& moment, const sights::Options& options = {},
                       std::source_location where = std::source_location::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), moment);
        if (std::ranges::find(sightsTaken_, moment, &sights::Moments::value_type::first) !=
            sightsTaken_.end()) {
            ADD_FAILURE() << "two moments are called " << moment << ", and the record would keep only one";
            return;
        }
        std::vector<std::string> now;
        try {
            now = sights::settled(*this, options);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << "at " << moment << ": " << error.what();
            return;
        }
        sightsTaken_.emplace_back(moment, now);
        if (isWritingSights()) return;
        if (!sightsRecorded_) sightsRecorded_ = sights::read(sightRecordFile());
        const auto recorded =
            std::ranges::find(*sightsRecorded_, moment, &sights::Moments::value_type::first);
        if (recorded == sightsRecorded_->end()) {
            ADD_FAILURE() << sightRecordFile() << " has no record of " << moment << kHowToWriteSights;
        } else if (!sights::agree(recorded->second, now)) {
            ADD_FAILURE() << "what is in sight at " << moment << " has changed:\n"
                          << sights::changes(recorded->second, now) << kHowToWriteSights;
        }
    }

    // Either side of a moment that a test pins: three frames, clear of the frame it falls in, and near
    // enough to tell it from a moment a tenth of a second earlier or later.
    static constexpr double kMargin = 3 * kFrame;

    // A moment already past by more than a frame is a fault of the test, which would check too late.
    void waitTill(double moment, std::source_location where = std::source_location::current()) {
        if (time() > moment + kFrame)
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "waiting till " << moment << " s, which passed at " << time() << " s";
        wait(moment - time());
    }

    // Not yet, now: `before` runs just before `moment`, and `after` just after it.
    void eitherSideOf(double moment, const std::function<void()>& before, const std::function<void()>& after,
                      std::source_location where = std::source_location::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "either side");
        if (time() > moment - kMargin) ADD_FAILURE() << "the moment at " << moment << " s was nearly past";
        waitTill(moment - kMargin);
        before();
        waitTill(moment + kMargin);
        after();
    }

    // What a child sees or hears comes about at `moment`, and not before.
    void expectFrom(double moment, const std::function<bool()>& holds, std::string_view what,
                    std::source_location where = std::source_location::current()) {
        eitherSideOf(
            moment, [&] { EXPECT_FALSE(holds()) << what << ", already at " << time() << " s"; },
            [&] { EXPECT_TRUE(holds()) << what << ", not yet at " << time() << " s"; }, where);
    }

    // In sight, and drawn over everything else at its centre but the see-through pictures named.
    testing::AssertionResult isOnTop(std::string_view name,
                                     std::initializer_list<std::string_view> seeThrough = {}) {
        if (!sees(name)) return testing::AssertionFailure() << name << " is not in sight";
        const engine::Vec2 centre = centreOf(name);
        std::string topmost;
        for (const replay::Sight& sight : tree()) {
            if (sight.isShown && sight.opacity > 0 && sight.box.contains(centre) &&
                std::ranges::find(seeThrough, sight.name) == seeThrough.end())
                topmost = sight.name;
        }
        if (topmost != name) return testing::AssertionFailure() << name << " is under " << topmost;
        return testing::AssertionSuccess() << name << " is on top";
    }

    // The picture saved in `file` for the host to share: the whole design window, 768 by 1024, in RGB without
    // alpha. Throws, saying what is wrong, where it is not.
    static engine::Image sharedPicture(const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        const std::optional<std::string> bytes = engine::readFile(file);
        if (!bytes) throw std::runtime_error(name + " was not saved");
        constexpr std::size_t kColourTypeOffset = 25;
        constexpr char kRgb = 2;
        if (bytes->size() <= kColourTypeOffset || (*bytes)[kColourTypeOffset] != kRgb)
            throw std::runtime_error(name + " is not an RGB picture without alpha");
        std::string error;
        std::optional<engine::Image> picture = engine::decodePng(*bytes, error);
        if (!picture) throw std::runtime_error(name + ": " + error);
        if (picture->width != 768 || picture->height != 1024)
            throw std::runtime_error(engine::formatted("%s is %d by %d, not 768 by 1024", name.c_str(),
                                                       picture->width, picture->height));
        return std::move(*picture);
    }

    // What Santa is doing: the animation on his highest track.
    std::string santasAnimation() { return look("5Santa.json").animation; }

    // Santa on the level's bed, who is drawn after his shadow.
    static engine::Skeleton& patient() {
        const auto skeletons = nodesOf<engine::Skeleton>();
        if (skeletons.empty()) throw std::runtime_error("no patient is on stage");
        return *skeletons.back();
    }

    // Where Santa looks: how far his eye pictures have moved, and where his face bone sits.
    struct Gaze {
        engine::Vec2 leftEye;
        engine::Vec2 rightEye;
        engine::Vec2 face;
        bool operator==(const Gaze&) const = default;
        friend void PrintTo(const Gaze& gaze, std::ostream* out) {
            *out << "eyes shifted by (" << gaze.leftEye.x << ", " << gaze.leftEye.y << ") and ("
                 << gaze.rightEye.x << ", " << gaze.rightEye.y << "), face at (" << gaze.face.x << ", "
                 << gaze.face.y << ")";
        }
    };

    static Gaze gaze() {
        engine::Skeleton& santa = patient();
        const auto shiftOf = [&](std::string_view eye) {
            const engine::Slot* slot = santa.findSlot(eye);
            if (!slot || !slot->attachment()) throw std::runtime_error(std::string(eye) + " shows nothing");
            return slot->attachment()->shift;
        };
        return {shiftOf("eye _Ball_L"), shiftOf("eye _Ball_R"), faceBone().local.position};
    }

    // Eyes in the middle, and the face as the rig has it.
    static Gaze restingGaze() { return {{}, {}, faceBone().setup().position}; }

    // Where a finger stands level with Santa's face and 250 points to its right, taken before he follows it.
    static engine::Vec2 besideSantasFace() {
        return patient().toWindow().apply(faceBone().worldPosition() + engine::Vec2{250, 0});
    }

    // With a tool in hand: his face turns to `turned` and his eyes to the right while the finger is `beside`
    // him, and both come back to rest when it lifts at `letGo`.
    void expectSantaLooksAtTheFingerAndBack(engine::Vec2 beside, engine::Vec2 turned, engine::Vec2 letGo,
                                            std::source_location where = std::source_location::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "Santa's gaze");
        move(beside);
        const Gaze following = gaze();
        EXPECT_THAT(following.face, IsNear(turned, 0.01));
        EXPECT_GT(following.leftEye.x, 0);
        EXPECT_GT(following.rightEye.x, 0);
        up(letGo);
        EXPECT_EQ(gaze(), restingGaze());
    }

private:
    static constexpr std::string_view kHowToWriteSights =
        "\n(if the change is meant: PELLINWICK_WRITE_SIGHTS=1 ./test.sh -R <the test>, then read the record)";

    static bool isWritingSights() {
        const char* writing = std::getenv("PELLINWICK_WRITE_SIGHTS");
        return writing && std::string_view(writing) == "1";
    }

    static std::filesystem::path sightRecordFile() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "." + test.name() + ".txt";
        std::ranges::replace(name, '/', '.');
        return std::filesystem::path(test.file()).parent_path() / "sights" / name;
    }

    void finishSightRecord() {
        if (isWritingSights()) {
            // What a failing test saw is not to be kept.
            if (!sightsTaken_.empty() && !HasFailure()) sights::write(sightRecordFile(), sightsTaken_);
            return;
        }
        if (!sightsRecorded_ || HasFailure()) return;
        for (const auto& [moment, lines] : *sightsRecorded_) {
            if (std::ranges::find(sightsTaken_, moment, &sights::Moments::value_type::first) ==
                sightsTaken_.end())
                ADD_FAILURE() << sightRecordFile() << " records " << moment
                              << ", which the test no longer sees";
        }
    }

    sights::Moments sightsTaken_;
    std::optional<sights::Moments> sightsRecorded_;

    static engine::Bone& faceBone() {
        engine::Bone* face = patient().findBone("Face_Devloper");
        if (!face) throw std::runtime_error("Santa has no face bone");
        return *face;
    }
};

// The same with real GL, for tests that look at pixels.
class GlGameTest : public GameTest {
protected:
    GlGameTest() : GameTest({.draw = true}) {}
};
