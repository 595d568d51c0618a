/*
 * Parses one sample that holds each kind of value, then lists that are malformed, cut short or
 * garbled. A wrong question to a loaded list gets a default, while a bad list is refused with
 * exactly one notice.
 */
#include "engine/storage/PropertyList.h"

#include <climits>

#include "tests/engine/storage/FolderTest.h"

namespace engine {
namespace {

using PropertyListTest = FolderTest;

constexpr std::string_view kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist>
<plist version="1.0"><dict>
  <!-- a comment -->
  <key>Tap</key><array><string>點 &amp; go</string><string/><dict><key>deep</key><true/></dict></array>
  <key>count</key><integer> -12 </integer>
  <key>speed</key><real>2.5</real>
  <key>huge</key><real>1e300</real>
  <key>spelt</key><string>0.25</string>
  <key>off</key><false/>
  <key>bytes</key><data>AP9o
     aQ==</data>
</dict></plist>)";

TEST_F(PropertyListTest, ReadsEveryKindOfValueAndForgivesWrongQuestions) {
    put("a.plist", kSample);
    const PropertyValue list = loadPropertyList(resources, "a.plist").value();

    EXPECT_EQ(list["Tap"].asArray().size(), 3u);
    EXPECT_EQ(list["Tap"][0].asString(), "點 & go");
    // An empty element is still a string and not a null.
    EXPECT_TRUE(list["Tap"][1].isString());
    EXPECT_TRUE(list["Tap"][2]["deep"].asBool());
    EXPECT_EQ(list["count"].asInt(), -12);
    EXPECT_EQ(list["speed"].asFloat(), 2.5f);
    // 1e300 is held to the largest int, since converting it directly would be undefined behaviour.
    EXPECT_EQ(list["huge"].asInt(), INT_MAX);
    EXPECT_EQ(list["spelt"].asFloat(), 0.25f);
    EXPECT_FALSE(list["off"].asBool(true));
    // The length is given because the first byte is zero. The line break inside the element must
    // not count as data.
    EXPECT_EQ(list["bytes"].asData(), std::string("\0\xffhi", 4));

    EXPECT_TRUE(list["Tap"][3].isNull());
    // A missing key gives a null that can be asked further, so a chain needs no checks in between.
    EXPECT_EQ(list["absent"][7]["deeper"].asString(), "");
    // Text is read as a number where it is one, as with 0.25 above; otherwise the caller's default
    // comes back.
    EXPECT_EQ(list["Tap"][0].asFloat(9), 9);
}

TEST_F(PropertyListTest, AMalformedListIsRefusedWithItsNameAndTheReason) {
    std::string bottomless;
    // Each array is closed again, so depth is the only fault, and 20,000 levels could exhaust the
    // stack of a recursive parser.
    for (int i = 0; i < 20'000; ++i) bottomless.append("<array>");
    for (int i = 0; i < 20'000; ++i) bottomless.append("</array>");

    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "a value is missing"},
        {"<dict><key>a</key></dict>", "a value is missing"},
        {"<dict><true/></dict>", "no key"},
        {"<real>1.5x</real>", "not a number"},
        {"<real>nan</real>", "not a number"},
        {"<data>a?</data>", "base64"},
        {"<colour/>", "<colour>"},
        {"<dict>", "at byte"},
        {bottomless, "too deeply"},
    };
    for (const auto& [body, reason] : cases) {
        // A resource folder reports a bad name only once, so one reused for every case would be
        // silent after the first.
        ResourceFolder fresh(folder.path());
        put("bad.plist", "<plist>" + body + "</plist>");
        EXPECT_FALSE(loadPropertyList(fresh, "bad.plist")) << reason;
        expectOneNotice("bad.plist", reason);
    }
}

TEST_F(PropertyListTest, EveryCutIsRefusedAndNoGarblingPassesUnreportedOrCrashes) {
    const auto loads = [&](std::string_view bytes) {
        ResourceFolder fresh(folder.path());
        put("bad.plist", bytes);
        const bool loaded = loadPropertyList(fresh, "bad.plist").has_value();
        // Ties the result to the log: a loaded list gives no notice, a refused one exactly one.
        EXPECT_EQ(takeNotices().size(), loaded ? 0u : 1u);
        return loaded;
    };
    for (std::size_t size = 0; size < kSample.size(); ++size) {
        EXPECT_FALSE(loads(kSample.substr(0, size))) << size;
        // Two random bytes may leave the list valid, so the result is ignored and only the check
        // inside counts.
        loads(garbled(std::string(kSample), 2));
    }
}

}  // namespace
}  // namespace engine
