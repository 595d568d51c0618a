#include "engine/scene/Menu.h"

namespace engine {

Menu::Menu() {
    setPosition(size().centre());
    setEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!itemAt(touch.location)) return false;
    finger_ = touch.finger;  // the latest finger takes over, so a lost release blocks nothing
    return true;
}

void Menu::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    if (MenuItem* item = itemAt(touch.location)) item->activate();
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    MenuItem* topmost = nullptr;
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isShown() && item->ownBounds().contains(item->fromWindow(windowPoint)))
            topmost = item;
    }
    return topmost;
}

}  // namespace engine
