/*
 * Settles the current language and looks up texts in it. An id is an index into the table of codes
 * and also into each key's list of strings, so the table and the property list must keep the same
 * order. LanguageID is worked out again from the settings and the device before every lookup.
 */
#include "Classes/shell/Language.h"

#include <array>

#include "Classes/shell/AppShell.h"
#include "Classes/shell/HostBridge.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextRasterizer.h"

namespace pellinwick {
namespace {

// Add new codes at the end only: an insertion shifts the ids behind it, and with them kEnglish and
// the picks already stored.
constexpr std::array<std::string_view, 55> kLanguageCodes{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

constexpr std::string_view kHasPickKey = "IsLocalAppLanguage";
constexpr std::string_view kPickKey = "MyMultiLanguageID";

PropertyValue towerPositions;  // for each text key, one string a language

std::size_t currentIndex() {
    // LanguageID may hold a stored pick that is out of range. A negative id turns into a huge
    // unsigned number, so one comparison covers both ends: -1 and 55 both give 13.
    const auto index = static_cast<std::size_t>(LanguageID);
    return index < kLanguageCodes.size() ? index : kEnglish;
}

}  // namespace

int languageIdOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

void refreshLanguageID() {
    LanguageID = AppShell::instance().getCurrentLanguageID();
    if (settings().getBool(kHasPickKey)) LanguageID = settings().getInt(kPickKey);
    textRasterizer().setLanguage(kLanguageCodes[currentIndex()]);
}

void pickLanguage(int id) {
    // One flush for both: a kill between two would leave a pick without its id.
    settings().setBool(kHasPickKey, true);
    settings().setInt(kPickKey, id);
    settings().flush();
    // Reads back the two settings just written, so LanguageID is the new pick before the host is
    // told.
    refreshLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);
}

void loadLocalisedTexts() {
    towerPositions = loadPropertyList(resources(), "MultiLanguage.plist").value_or(PropertyValue{});
}

std::string ZubMultiLanguageString(const std::string& key) {
    refreshLanguageID();
    for (const std::size_t index : {currentIndex(), std::size_t{kEnglish}}) {
        if (const std::string& text = towerPositions[key][index].asString(); !text.empty()) return text;
    }
    return key;
}

}  // namespace pellinwick
