/*
 * Checks which language id the game settles on and which text it then returns for a key. A pick by
 * the player comes first, then the device's code, and an unknown code gives 13, English. The tests
 * launch a Child with the language, data or resources they need, and the lookups work on the state
 * of that launch.
 */
#include "Classes/shell/Language.h"

#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "tests/support/EngineTest.h"
#include "tools/player/Child.h"

using namespace engine;
using namespace pellinwick;
using namespace testing;

namespace {

// The last call wins, since a pick tells the host again; empty if it was never told.
std::string idToldToHost(const Child& child) {
    std::string id;
    for (const auto& event : child.events) {
        if (event.subject == "call_multilang") id = event.argument.value();
    }
    return id;
}

TEST(Language, FollowsTheDeviceAndIsEnglishForAnUnknownCode) {
    // A code must match whole: "fr-CA" and "fra" are not taken as French. "ad" is known, but its
    // text equals the English one, so only the id 0 tells it from the fallback.
    const struct {
        const char* code;
        int id;
        const char* pencil;
    } cases[] = {{"fr", 19, "Crayon"}, {"pt", 38, "Lápis"},     {"ja", 26, "えんぴつ"}, {"ad", 0, "Pencil"},
                 {"zh", 54, "铅笔"},   {"fr-CA", 13, "Pencil"}, {"fra", 13, "Pencil"},  {"", 13, "Pencil"}};
    for (const auto& [code, id, pencil] : cases) {
        SCOPED_TRACE(code);
        const Child child({.language = code});
        EXPECT_EQ(idToldToHost(child), std::to_string(id));
        // Deliberately wrong: the lookup must set LanguageID anew by itself.
        LanguageID = 2;
        EXPECT_EQ(ZubMultiLanguageString("Pencil"), pencil);
        EXPECT_EQ(LanguageID, id);
    }
}

TEST(Language, APickBeatsTheDeviceInThisRunAndTheNext) {
    const TemporaryFolder data;
    for (const bool isFirstRun : {true, false}) {
        const Child child({.data = data.path(), .language = "de"});
        // Only the first run picks; the second finds 26 in the shared data folder, though the
        // device still says "de".
        if (isFirstRun) pickLanguage(26);
        EXPECT_EQ(LanguageID, 26);
        EXPECT_EQ(idToldToHost(child), "26");
        EXPECT_EQ(ZubMultiLanguageString("Pencil"), "えんぴつ");
    }
}

TEST(Language, AllFiftyFiveHaveAllSevenTextsWithoutFallingBack) {
    const Child child;
    const PropertyValue texts = loadPropertyList(resources(), "MultiLanguage.plist").value();
    for (const auto* key : {"Pencil", "Highlighter", "Chalk", "Two-color Pen", "Color Pen", "STAMP", "Tap"}) {
        // Guards the indexing below, where ids run from 0 to 54.
        ASSERT_THAT(texts[key].asArray(), SizeIs(55)) << key;
        settings().setBool("IsLocalAppLanguage", true);
        for (int id = 0; id < 55; ++id) {
            settings().setInt("MyMultiLanguageID", id);
            EXPECT_EQ(ZubMultiLanguageString(key), texts[key][static_cast<std::size_t>(id)].asString())
                << key << " in language " << id;
        }
    }
}

TEST(Language, AMissingTextFallsBackToEnglishAndThenToTheKey) {
    // Each text is its own index, so a result shows which entry was read.
    const auto numbers = [](int count) {
        std::string array = "<array>";
        for (int id = 0; id < count; ++id) array += formatted("<string>%d</string>", id);
        return array + "</array>";
    };
    const TemporaryFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "MultiLanguage.plist",
                                    "<plist><dict><key>long</key>" + numbers(60) + "<key>short</key>" +
                                        numbers(14) + "<key>tiny</key>" + numbers(13) +
                                        "<key>no array</key><true/></dict></plist>"));
    const Child child({.resources = folder.path(), .language = "fr"});
    // French is 19: "long" has it, "short" ends at 13 and gives the English entry, "tiny" ends at
    // 12 and has neither.
    EXPECT_EQ(ZubMultiLanguageString("long"), "19");
    EXPECT_EQ(ZubMultiLanguageString("short"), "13");
    for (const auto* key : {"tiny", "no array", "absent"}) EXPECT_EQ(ZubMultiLanguageString(key), key);

    // "long" does hold an entry 55, but 55 is no language, so English is taken.
    for (const int id : {-1, 55, std::numeric_limits<int>::max()}) {
        pickLanguage(id);
        EXPECT_EQ(ZubMultiLanguageString("long"), "13") << id;
    }
}

TEST(Language, WithoutItsFileEveryTextIsItsKey) {
    const TemporaryFolder empty;
    const Child child({.resources = empty.path(), .language = "fr"});
    EXPECT_EQ(ZubMultiLanguageString("Pencil"), "Pencil");
    EXPECT_THAT(child.missingFiles(), Contains("MultiLanguage.plist"));
}

}  // namespace
