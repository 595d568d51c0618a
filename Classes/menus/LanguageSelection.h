#pragma once

#include "Classes/toolkit/Screen.h"
#include "engine/scene/Menu.h"

namespace pellinwick {

// The tags by which each menu's back key finds the popup.
inline constexpr int POPUP_TAG_HOME = 2000;
inline constexpr int POPUP_TAG_LEVEL = 2001;

// The popup of eleven languages, laid over home or level select. A choice leads to a new home screen.
class LanguageSelection final : public Screen, public Creatable<LanguageSelection> {
public:
    LanguageSelection();

private:
    MenuItem* addButton(std::string_view image, int itemTag, Vec2 position, Vec2 scale);

    void Button_TouchMethod(const MenuItem& item);
    void close();
    void choose(int languageId);
    void navigate();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
};

}  // namespace pellinwick
