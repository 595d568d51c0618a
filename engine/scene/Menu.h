#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
public:
    using Handler = std::function<void(MenuItem&)>;

    MenuItem(std::string_view image, Handler handler) : Sprite(image), handler_(std::move(handler)) {}

    // Shown while a finger rests on the item.
    void setSelectedImage(std::string_view file) { otherImage_ = file; }

    void activate() { handler_(*this); }

private:
    friend class Menu;

    void swapImages();

    Handler handler_;
    std::string otherImage_;
};

// A layer of items that act when the finger lifts from them. It starts enabled, at the window's centre.
class Menu : public Layer {
public:
    Menu();

    void setEnabled(bool isEnabled) { touchListener.setEnabled(isEnabled); }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool swallowsTouches() const override { return true; }

    MenuItem* itemAt(Vec2 windowPoint) const;
    void select(MenuItem* item);

    std::optional<int> finger_;
    Ref<MenuItem> selected_;
};

}  // namespace engine
