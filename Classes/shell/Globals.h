#pragma once

// What the screens tell one another. Each starts a run with the value given here.
namespace pellinwick {

// The home screen's two switches: 1 on, 0 off. They are not saved.
inline int music = 1;
inline int effects = 1;

inline bool isMainScreen = false;
inline bool isMultiLanguagePopupOpen = false;

inline int WhichLevel = 0;  // the card last chosen, 1 to 4

inline bool isPaintPopupOpen = false;  // a studio lies over the level, which then ignores all input
inline bool isPaintView = false;

}  // namespace pellinwick
