/*
 * Sends touches, keys and trips to the background through the dispatcher and compares what each
 * listener heard. An Ear writes every event it gets to a log shared by the whole test, so the log
 * shows the order between layers as well as the events themselves. An Ear can also run a reaction
 * in the middle of a delivery, which is how the tests switch listeners off or enter the background
 * at awkward moments. Menus are tested against an Ear lying beneath them.
 */
#include "engine/scene/Menu.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Heard = std::vector<std::string>;

struct Ear : Layer {
    Ear(std::string label, Heard& log) : name(std::move(label)), heard(log) {
        touchListener.enable();
        keyListener.enable();
    }

    bool onTouchBegan(const Touch& touch) override {
        note("down", touch.finger);
        return claims;
    }
    void onTouchMoved(const Touch& touch) override {
        // Logs the distance since the previous touch, not the place: from x = 10 to 25 is "move
        // 15".
        note("move", static_cast<int>(touch.location.x - touch.previous.x));
    }
    void onTouchEnded(const Touch& touch) override { note("up", touch.finger); }
    void onKeyReleased(int code) override { note("key", code); }
    void note(const char* what, int number) {
        heard.push_back(name + " " + what + " " + std::to_string(number));
        // Runs after the event is logged and while the dispatcher is still delivering it, so the
        // reaction's own events come later in the log.
        if (reactsTo == what) reaction();
    }

    std::string name;
    Heard& heard;
    bool claims = true;
    std::string reactsTo;
    std::function<void()> reaction;
};

struct Dispatch : EngineTest {
    Ear* addEar(const char* name, int z) { return scene->addChild(make<Ear>(name, heard), z); }

    // One item, around the window's centre.
    Menu* addMenu(Node* parent, const MenuItem::Handler& handler) {
        addPicture("item.png", 100, 100, kWhite);
        auto* menu = parent->addChild(make<Menu>(), 1);
        menu->addChild(make<MenuItem>("item.png", handler));
        return menu;
    }

    static constexpr Vec2 kCentre{384, 512};
    Heard heard;
};

}  // namespace

TEST_F(Dispatch, TheTopHearsFirstAndOnlyClaimantsHearTheRest) {
    addEar("top", 2)->claims = false;
    // An Ear hears touches even when hidden, unlike the menus below.
    addEar("low", 0)->setVisible(false);
    down({10, 0}, 7);
    move({25, 0}, 7);
    move({30, 0}, 7);
    up({30, 0}, 7);
    pressBack();
    EXPECT_THAT(heard, ElementsAre("top down 7", "low down 7", "low move 15", "low move 5", "low up 7",
                                   "top key 6", "low key 6"));
}

TEST_F(Dispatch, SwitchingOffHoldsFromTheNextDeliveryAndALostReleaseDisturbsNothing) {
    Ear* ear = addEar("ear", 0);
    // Each round switches off a different gate, the ear's own listener and then the whole
    // dispatcher, and expects the same log.
    for (Listener* gate : std::initializer_list<Listener*>{&ear->touchListener, &dispatcher()}) {
        heard.clear();
        ear->reactsTo = "down";
        ear->reaction = [&] { gate->disable(); };
        dispatcher().touchBegan(0, {});
        // The gate closed during finger 0's delivery, so finger 1 goes unheard. Having claimed
        // nothing, it stays unheard after the gate opens again.
        dispatcher().touchBegan(1, {});
        move({5, 0});
        up({});
        gate->enable();
        move({9, 0}, 1);
        up({}, 1);
        up({});
        EXPECT_THAT(heard, ElementsAre("ear down 0"));

        ear->reactsTo = {};
        // Finger 0's release was lost, yet a new tap must be delivered in full.
        tap({});
        EXPECT_THAT(heard, ElementsAre("ear down 0", "ear down 0", "ear up 0"));
    }
}

TEST_F(Dispatch, TheBackgroundLiftsEveryFinger) {
    addEar("ear", 0);
    down({}, 0);
    down({}, 1);
    engine().enterBackground();
    // The background has already released finger 0, so its real release adds nothing.
    up({}, 0);
    EXPECT_THAT(heard, ElementsAre("ear down 0", "ear down 1", "ear up 0", "ear up 1"));
}

// A host that is asked for its share sheet may send the game to the background before the call returns.
TEST_F(Dispatch, AHandlerMayCauseTheBackgroundAndEachClaimantIsReleasedOnce) {
    Ear* top = addEar("top", 1);
    addEar("low", 0);
    // The background releases every claimant while top is still handling its own event. Whether
    // that is a move or the release itself, the outer delivery must not release top or low a
    // second time.
    top->reaction = [&] { engine().enterBackground(); };
    for (const char* event : {"move", "up"}) {
        heard.clear();
        top->reactsTo = event;
        down({});
        move({5, 0});
        up({5, 0});
        EXPECT_THAT(heard, Contains("top up 0").Times(1));
        EXPECT_THAT(heard, Contains("low up 0").Times(1));
        EXPECT_EQ(heard.back(), "low up 0");
    }
}

TEST_F(Dispatch, AMenuSwallowsActsOnReleaseAndIsDeafWhenHidden) {
    addEar("beneath", 0);
    auto* popup = scene->addChild(make<Layer>());
    int presses = 0;
    addMenu(popup, [&](MenuItem&) { ++presses; });

    down(kCentre);
    EXPECT_EQ(presses, 0);
    up(kCentre);
    down(kCentre);
    // Let go outside the item, the press does not count, but the menu has claimed the touch and
    // nothing reaches the ear beneath.
    up({0, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(heard, IsEmpty());

    // Hiding the parent is enough to make the menu deaf.
    popup->setVisible(false);
    tap(kCentre);
    EXPECT_EQ(presses, 1);
    EXPECT_THAT(heard, ElementsAre("beneath down 0", "beneath up 0"));
}

TEST_F(Dispatch, AMenuRecoversFromALostReleaseAndSurvivesItsOwnRemoval) {
    // Removing the menu destroys the item whose handler is still running.
    addMenu(scene, [](MenuItem& item) { item.parent()->removeFromParent(); });
    down(kCentre, 1);
    dispatcher().disable();
    up(kCentre, 1);
    dispatcher().enable();
    // The scene, the menu and its item: the release was lost, so the handler has not run.
    EXPECT_EQ(Node::aliveCount(), 3);
    tap(kCentre);
    EXPECT_EQ(Node::aliveCount(), 1);
}
