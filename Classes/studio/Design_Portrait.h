/*
 * Keeps in one class the state that the painting, the two popups, the bottom bar and the way out
 * share. toolIndex, stickerMode and eraserOn say what a finger does on the painting, and popupOpen
 * holds it back. The popups' handlers change these and the chosen Brush, and the touch handlers
 * read them with the next touch. Several busy flags are cleared by one-shot timers, so code that
 * cancels the timers has to clear the flags or set new timers.
 */
#pragma once

#include "Classes/studio/BrushEngine.h"
#include "Classes/studio/ToolPicture.h"
#include "Classes/toolkit/Screen.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace pellinwick {

// The paint and sticker studio, which a finished level lays over itself.
class Design_Portrait final : public Screen, public Creatable<Design_Portrait> {
public:
    Design_Portrait();

private:
    static constexpr int kKnobStartX = 145;
    static constexpr float kNotChosenScale = 0.8f;
    // In the item's own space, where the picture of a swatch or sticker is added as a child.
    static constexpr Vec2 kItemCentre{50, 50};

    // An item's tag is one of these plus its number. The colour grid of tool t starts at t times
    // kTagsPerGrid.
    static constexpr int kToolButtonTags = 100;
    // Colour 7 of tool 2 has tag 2007, and pickColour takes 2000 off again to get 7. A grid must
    // stay below 1000 colours, or its tags would run into those of the next tool.
    static constexpr int kTagsPerGrid = 1000;
    static constexpr int kStickerTags = 6000;

    // Design_Portrait.cpp: the entry, the voice and the tap.
    void Paint_Method();
    void Reset_All();
    void Start_Vocal();
    void say(std::string_view line, float busySeconds);
    // isDone is the caller's flag for this one line, and is set only when the line is really
    // spoken.
    void sayOnce(bool& isDone, std::string_view line);
    void Vocal_Reset() { vocalBusy = false; }
    static void Tap_Sound() { TapSound(); }

    // BottomBar.cpp
    void createBottomBar();
    void ParentViewMenu_Method(MenuItem& sender);
    void takeEraser();
    void scaleBarIcons(float toolScale);
    void Main_BtnThumb(Tool tool);
    void setBarVisible(bool isBarVisible);

    // Popups.cpp: what the two have in common.
    using ItemHandler = void (Design_Portrait::*)(MenuItem&);
    MenuItem* addItem(Menu* menu, std::string_view image, ItemHandler handler, Vec2 position, int tag);
    static Sprite* createBoard(Layer* popup, std::string_view image, float titleRaise);
    static Label* createTitle(Sprite* plate, const std::string& key, Size box);
    MenuItem* createCloseButton(Layer* popup, Vec2 position, ItemHandler handler);
    // The number counts from 1 in the order the items were added; a number that no item has leaves
    // the whole grid still.
    static void markChosen(const Menu* grid, int number);
    static void pressPulse(Node* item, float depth, float secondsEach);
    // A closed popup stands at y 0, so an open one is raised by just this much, and grabSlider
    // tells by it that the popup is in place.
    static float openPopupY() { return 20 * POSY(); }
    void openPopup(Layer* popup, float springPeriod);
    void closePopup(Layer* popup);
    void dismissPopup(Layer* popup);
    void Reset_Popup() { popupOpen = false; }
    // A popup still counts while it sinks, since closePopup hides it only at the end. Null when
    // neither is on screen.
    Layer* visiblePopup() const;

    // ToolPopup.cpp: how it looks.
    void Create_PaintView();
    void createToolTitle();
    void createToolButtons();
    void createColourGrid(Tool tool, ItemHandler handler);
    void createRainbowItem();
    void refreshToolButtons();
    void PaintView_HideAll();
    void showTool(Tool tool);

    // ToolChoice.cpp: what it does.
    void FirstTimeOpenMethod();
    void Main_Button_Method(MenuItem& sender);
    void Pencil_Color_Menu_Method(MenuItem& sender) { pickColour(kPencil, sender); }
    void Highlighter_Color_Menu_Method(MenuItem& sender) { pickColour(kHighlighter, sender); }
    void Chalk_Color_Menu_Method(MenuItem& sender) { pickColour(kChalk, sender); }
    void TwoColor_Color_Menu_Method(MenuItem& sender) { pickColour(kTwoColourPen, sender); }
    void Rainbow_Color_Menu_Method(MenuItem& sender);
    void Paint_Close_Method(MenuItem& sender);
    void spinInColours(Tool tool);
    void pickColour(Tool tool, const MenuItem& swatch);
    // Works on the grid of toolIndex, so commitTool has to come first.
    void Button_Animation(int colour) { markChosen(colourMenu[toolIndex], colour); }
    void commitTool(Tool tool);

    // SizeSlider.cpp
    void createSlider();
    void refreshSlider();
    void grabSlider(const Touch& touch);
    void dragSlider();

    // Stickers.cpp
    void Create_StickerView();
    void openStickerPopup();
    void Sticker_Method(MenuItem& sender);
    void Sticker_Close_Method(MenuItem& sender);
    void showChosenSticker();
    void Appricaition();
    void stampSticker();

    // Painting.cpp
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // finishPainting parks the bar away from x 0, and this reads that position in place of a flag.
    bool isPaintingOver() const { return uiLayer->position().x != 0; }
    void playDrawingSound();
    void reset_sfx() { sfxBusy = false; }
    void Hide_UI() { setUiVisible(false); }
    void Show_UI() { setUiVisible(true); }
    void setUiVisible(bool isUiVisible);
    void createCursors();
    void refreshCursors();

    // Leaving.cpp: the corner buttons and the back key.
    void createCornerButtons();
    void setCornerButtonsVisible(bool areVisible);
    void pressCornerButton();
    void finishPainting();
    void pressMenu();
    void share();
    bool isSharing() const { return shareButton->runningActions() == 1; }
    void LevelRedirect();
    void onKeyReleased(int code) override;
    void lockInput(float seconds);
    void EnabledKeyBack() { keyListener.enable(); }
    void DisableKeyBack() { keyListener.disable(); }
    void Reset_Temp() { backKeyBusy = false; }

    BrushEngine* painting = nullptr;
    Sprite* pencilCursor = nullptr;
    Sprite* highlighterCursor = nullptr;
    Sprite* menuButton = nullptr;
    Sprite* shareButton = nullptr;
    Sprite* nextButton = nullptr;

    Layer* uiLayer = nullptr;  // holds the bar and its icons
    Menu* bottomBar = nullptr;
    Numbered<ToolPicture, kTools> barToolIcon;
    Sprite* barStickerIcon = nullptr;
    Sprite* barEraserIcon = nullptr;

    Layer* toolPopup = nullptr;
    Label* toolTitleLabel = nullptr;
    Numbered<Sprite*, kTools> toolButtonBack;
    Numbered<ToolPicture, kTools> toolButton;
    Numbered<Menu*, kTools> colourMenu;  // the last holds only the rainbow pen
    Sprite* sliderKnob = nullptr;
    Sprite* sliderPreview = nullptr;

    Layer* stickerPopup = nullptr;
    Menu* stickerMenu = nullptr;

    // Each tool remembers its colour and its size.
    Numbered<Brush, kTools> brushes =
        numbered<Brush>({{kPencil}, {kHighlighter}, {kChalk}, {kTwoColourPen}, {kRainbowPen}});
    Numbered<int, kTools> sliderKnobX =
        numbered<int>({kKnobStartX, kKnobStartX, kKnobStartX, kKnobStartX, kKnobStartX});
    Tool toolIndex = kPencil;
    // 0 is no button's tag, so the first tap on a tool button counts as a change of tool, even on
    // the pencil already shown.
    int lastToolShown = 0;  // the tag of its button
    int stickerIndex = 1;
    // Set by openPopup for the sticker popup, cleared by commitTool. While it is set, a touch
    // stamps once and a drag paints nothing.
    bool stickerMode = false;
    // openPopup clears it, so the eraser is dropped as soon as either popup opens.
    bool eraserOn = false;

    bool popupOpen = true;  // from the start: nothing works until the first popup has come and gone
    bool sliderDragging = false;
    bool backKeyBusy = false;

    // While it is set, sayOnce holds its line back and Appricaition drops its own.
    bool vocalBusy = false;
    bool paintVoiceDone = false;
    bool stickerVoiceDone = false;
    bool colourVoiceDone = false;
    bool sfxBusy = false;
    SoundId drawSoundId = 0;
};

}  // namespace pellinwick
