/*
 * Follows one finger over a menu, showing the item under it as selected and activating the one it
 * lifts from.
 */
#include "engine/scene/Menu.h"

namespace engine {

void MenuItem::swapImages() {
    // The two names trade places, so a second call restores the first image.
    if (!otherImage_.empty()) setImage(std::exchange(otherImage_, image()));
}

Menu::Menu() {
    setPosition(size().centre());
    setEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    finger_ = touch.finger;  // the latest finger takes over, so a lost release blocks nothing
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (finger_ == touch.finger) select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    // Comes before the handler, which thus finds the item with its normal image.
    select(nullptr);
    if (MenuItem* item = itemAt(touch.location)) item->activate();
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    MenuItem* topmost = nullptr;
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // Later children are drawn on top, so the last match wins.
        if (item && item->isShown() && item->ownBounds().contains(item->fromWindow(windowPoint)))
            topmost = item;
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    // Choosing the same item again swaps twice and changes nothing.
    if (selected_) selected_->swapImages();
    selected_ = item;
    if (selected_) selected_->swapImages();
}

}  // namespace engine
