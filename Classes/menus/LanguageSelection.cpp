#include "Classes/menus/LanguageSelection.h"

#include "Classes/menus/Mainscreen.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Language.h"
#include "engine/core/Log.h"

namespace pellinwick {
namespace {

constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

// A button's index is its tag and the number of its picture: zh fr de es ru ko ja nl ar hi en.
constexpr std::array LanguageIdByButton{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};

// The buttons fill the grid row by row.
constexpr auto kColumns = std::to_array<float>({180, 380, 580});
constexpr auto kRows = std::to_array<float>({740, 570, 400, 240});

}  // namespace

LanguageSelection::LanguageSelection() {
    demoClass::ZUBPromotion_ShowHomeScreenPopup(false);
    isMultiLanguagePopupOpen = true;
    demoClass::ZUBPromotion_HideMoreButton();
    logDebug(formatted("winSize.height====%f", windowSize().height));
    I5_Height = isIphone5 ? 44 : 0;

    const Vec2 lift{0, tallOffset()};
    const Vec2 evenScale{meanScale(), meanScale()};

    // The backdrop is a button that does nothing, so that no tap gets through to the screen beneath.
    MenuItem* backdrop =
        addButton("Complete_PopupBg.png", kBackdropTag, windowSize().centre(), designScale());
    createSprite(backdrop, "PopUp_Box.png", backdrop->size().centre() + lift);
    addButton("PopUp_Close.png", kCloseTag, design(675, 850) + lift, evenScale);
    for (std::size_t index = 0; index < LanguageIdByButton.size(); ++index) {
        const Vec2 cell = design(kColumns[index % kColumns.size()], kRows[index / kColumns.size()]);
        const int button = static_cast<int>(index);
        addButton(getFormatedString("Language_%d.png", button), button, cell + lift, evenScale * 0.6f);
    }
    touchListener.enable();
}

// Each has a menu of its own, so a finger that slides from one button to another chooses neither.
MenuItem* LanguageSelection::addButton(std::string_view image, int itemTag, Vec2 position, Vec2 scale) {
    auto* menu = addChild(make<Menu>());
    menu->setPosition(position);
    auto* item =
        menu->addChild(make<MenuItem>(image, [this](MenuItem& tapped) { Button_TouchMethod(tapped); }));
    item->setScale(scale);
    item->setTag(itemTag);
    return item;
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item) {
    if (item.tag() == kCloseTag) {
        close();
    } else if (item.tag() != kBackdropTag) {
        choose(LanguageIdByButton.at(static_cast<std::size_t>(item.tag())));
    }
}

void LanguageSelection::close() {
    demoClass::ZUBPromotion_ShowMoreButton();
    TapSound();
    if (isMainScreen) demoClass::ZUBPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

void LanguageSelection::choose(int languageId) {
    isMultiLanguagePopupOpen = false;
    TapSound();
    pickLanguage(languageId);
    scheduleOnce(&LanguageSelection::navigate, 0.1f);
}

void LanguageSelection::navigate() {
    leaveFor(Mainscreen::createScene, kNoFade);
}

bool LanguageSelection::onTouchBegan(const Touch& /*touch*/) {
    return true;
}

void LanguageSelection::onTouchEnded(const Touch& touch) {
    trackTouch(touch);
    logDebug(formatted("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y));
}

// However the popup goes, the menus must take taps again.
void LanguageSelection::onExit() {
    isMultiLanguagePopupOpen = false;
}

}  // namespace pellinwick
