/*
 * Builds and moves the parts that the tool popup and the sticker popup share. Opening shows a
 * popup and raises it with a spring; closing lowers it and hides it last. popupOpen rises with the
 * popup, but it falls at once when something is picked and only after 1.3 seconds when the popup
 * is dismissed, so the touch handlers ask visiblePopup as well.
 */
#include "Classes/shell/Language.h"
#include "Classes/studio/Design_Portrait.h"
#include "Classes/toolkit/TimedActions.h"
#include "Classes/toolkit/WrapText.h"

namespace pellinwick {
namespace {

// Both scales are absolute, so the node ends at meanScale() whatever its size was before.
ActionPtr dip(float depth, float secondsEach) {
    return sequence(scaleTo(secondsEach, depth * meanScale()), scaleTo(secondsEach, meanScale()));
}

}  // namespace

MenuItem* Design_Portrait::addItem(Menu* menu, std::string_view image, ItemHandler handler, Vec2 position,
                                   int tag) {
    // The item keeps a plain pointer to this screen, so the screen has to outlive it.
    auto* item = menu->addChild(make<MenuItem>(image, std::bind_front(handler, this)));
    item->setPosition(position);
    item->setScale(designScale());
    item->setTag(tag);
    return item;
}

// Returns the board's title plate.
Sprite* Design_Portrait::createBoard(Layer* popup, std::string_view image, float titleRaise) {
    createSprite(popup, "PopUp_Bg.png", windowSize().centre());
    Sprite* board = createSprite(popup, image, design(384, 488));
    const auto [width, height] = board->size();
    // The plate is a child of the board and placed in its space: on a board 540 high with a raise
    // of 20, it stands at y 520.
    Sprite* plate = createSprite(board, "Paint_StampLableBack.png", {width / 2, height / 1.08f + titleRaise});
    plate->setScale(designScale());
    return plate;
}

Label* Design_Portrait::createTitle(Sprite* plate, const std::string& key, Size box) {
    const std::string text = ZubMultiLanguageString(key);  // first, since it refreshes LanguageID
    const TextStyle style = LanguageID == kEnglish ? TextStyle{.fontFile = "cars.ttf", .size = 40}
                                                   : TextStyle{.family = "Arial Black", .size = 40};
    auto* title = plate->addChild(make<Label>(text, style));
    title->setPosition(plate->size().centre());
    wrapText(*title, box);
    return title;
}

MenuItem* Design_Portrait::createCloseButton(Layer* popup, Vec2 position, ItemHandler handler) {
    auto* menu = popup->addChild(make<Menu>(), 10);
    menu->setPosition(position);
    return addItem(menu, "Close-Button.png", handler, {}, kNoTag);
}

// Only the chosen item of a grid pulses.
void Design_Portrait::markChosen(const Menu* grid, int number) {
    for (int counted = 0; const Ref<Node>& item : grid->children()) {
        // Stops the pulse of the earlier choice, which would otherwise go on for ever.
        item->stopAllActions();
        item->setScale(meanScale());
        item->setRotation(0);  // it may have been spinning in
        if (++counted == number) item->run(repeatForever(dip(0.95f, 0.15f)));
    }
}

void Design_Portrait::pressPulse(Node* item, float depth, float secondsEach) {
    item->run(dip(depth, secondsEach));
}

void Design_Portrait::openPopup(Layer* popup, float springPeriod) {
    // A popup dismissed less than 1.3 seconds ago would otherwise clear popupOpen under the new
    // one.
    unschedule(&Design_Portrait::Reset_Popup);  // of the popup before
    popupOpen = true;
    eraserOn = false;
    stickerMode = popup == stickerPopup;
    popup->run(spawn(SoundAction::create("pop up open.mp3", 0.39f, false),
                     elasticOut(moveTo(0.5f, {0, openPopupY()}), springPeriod)));
    popup->setVisible(true);
}

void Design_Portrait::closePopup(Layer* popup) {
    popup->run(sequence(elasticIn(moveTo(1, {}), 0.8f), hide()));
    // Runs on the screen and not on the popup, so the popup's isIdle depends on its own motion
    // alone.
    run(sequence(delay(0.57f), SoundAction::create("pop up close.mp3", 0.57f, false)));
}

// Closes it with nothing picked.
void Design_Portrait::dismissPopup(Layer* popup) {
    sliderDragging = false;  // the back key keeps the finger's release from arriving
    closePopup(popup);
    // Later than the 1 second closePopup takes, so the popup is hidden before painting is allowed
    // again.
    scheduleOnce(&Design_Portrait::Reset_Popup, 1.3f);
}

Layer* Design_Portrait::visiblePopup() const {
    if (toolPopup->isVisible()) return toolPopup;
    return stickerPopup->isVisible() ? stickerPopup : nullptr;
}

}  // namespace pellinwick
