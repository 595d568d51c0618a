#pragma once

#include <string>
#include <string_view>

// A language id is the position of a two-letter code in the table in Language.cpp.
namespace pellinwick {

inline constexpr int kEnglish = 13;

inline int LanguageID = kEnglish;

int languageIdOf(std::string_view code);  // English for a code that is not in the table

// The player's pick if there is one, else the device's language.
void refreshLanguageID();

// Makes `id` the current language, for this run and all later ones, and tells the host.
void pickLanguage(int id);

void loadLocalisedTexts();

// Refreshes LanguageID. A text that is missing falls back to English, and then to the key.
std::string ZubMultiLanguageString(const std::string& key);

}  // namespace pellinwick
