/*
 * Builds the tool popup and shows one tool in it at a time. The colour grids are all made at the
 * start, in the same place, and a change of tool hides every menu before showTool brings one
 * forward. kLooks holds what differs between the tools, and refreshToolButtons keeps the buttons'
 * size and colours in step with toolIndex and brushes.
 */
#include "Classes/shell/Language.h"
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {
namespace {

struct ToolLook {
    const char* titleKey;
    float buttonX;
    // Null for the last tool, which therefore must not go through createColourGrid.
    const char* colourDot = nullptr;  // may take the colour's number
    bool lightsUpWhenPressed = false;
};

constexpr auto kLooks = numbered<ToolLook>({
    {"Pencil", 125, "Paint_pencil_Thumb.png"},
    {"Highlighter", 256, "Paint_sketch_thumb.png"},
    {"Chalk", 386, "Paint_chalkthumb.png", true},
    {"Two-color Pen", 514, "TwoColor_Color_%d.png", true},
    {"Color Pen", 644},
});
constexpr float kButtonY = 817;
constexpr std::string_view kPlate = "Paint_buttons_back1.png";
constexpr std::string_view kChosenPlate = "Paint_buttons_back2.png";

constexpr float kTitleWidth = 150;

// Six to a row: colour 8 has column 1 and row 1, which gives design x 223 and y 577.
Vec2 colourItemHome(int colour) {
    constexpr int kColumns = 6;
    const int column = (colour - 1) % kColumns;
    const int row = (colour - 1) / kColumns;
    return design(static_cast<float>(113 + 110 * column), static_cast<float>(697 - 120 * row));
}

}  // namespace

void Design_Portrait::Create_PaintView() {
    createToolTitle();
    createCloseButton(toolPopup, design(710, 915), &Design_Portrait::Paint_Close_Method)
        ->setScale(meanScale());
    createSlider();
    createToolButtons();
    createColourGrid(kPencil, &Design_Portrait::Pencil_Color_Menu_Method);
    createColourGrid(kHighlighter, &Design_Portrait::Highlighter_Color_Menu_Method);
    createColourGrid(kChalk, &Design_Portrait::Chalk_Color_Menu_Method);
    createColourGrid(kTwoColourPen, &Design_Portrait::TwoColor_Color_Menu_Method);
    createRainbowItem();
    // Needs all the menus to exist, since it goes through the whole of colourMenu.
    PaintView_HideAll();
    showTool(kPencil);
    toolPopup->setVisible(false);
}

void Design_Portrait::createToolTitle() {
    Sprite* toolTitleBack = createBoard(toolPopup, "psint_Pencil-popup.png", 20);
    toolTitleLabel = createTitle(toolTitleBack, kLooks[kPencil].titleKey,
                                 {kTitleWidth, toolTitleBack->size().height - 50});
    // createTitle has just refreshed LanguageID. Other languages get smaller text that wraps, set
    // 10 lower on the plate.
    if (LanguageID == kEnglish) return;

    TextStyle style = toolTitleLabel->style();
    style.size = 30;
    style.wrapWidth = kTitleWidth;
    toolTitleLabel->setStyle(style);
    toolTitleLabel->setPosition(toolTitleBack->size().centre() - Vec2{0, 10});
}

void Design_Portrait::createToolButtons() {
    for (int tool = 1; tool <= kTools; ++tool)
        toolButtonBack[tool] = createSprite(toolPopup, kPlate, design(kLooks[tool].buttonX, kButtonY));

    auto* toolMenu = toolPopup->addChild(make<Menu>());
    // At the popup's origin, so that a plate's position in the popup also serves for its button in
    // the menu.
    toolMenu->setPosition({});
    for (const Brush& brush : brushes) {
        const Tool tool = brush.tool;
        toolButton[tool] = {
            tool, addItem(toolMenu, ToolPicture::bodyImage(tool), &Design_Portrait::Main_Button_Method,
                          toolButtonBack[tool]->position(), kToolButtonTags + tool)};
    }
    refreshToolButtons();
}

void Design_Portrait::createColourGrid(Tool tool, ItemHandler handler) {
    Menu* grid = colourMenu[tool] = toolPopup->addChild(make<Menu>());
    for (int colour = 1; colour <= kColours; ++colour) {
        MenuItem* colourItem =
            addItem(grid, "paint_xommonThumb.png", handler, colourItemHome(colour) - grid->position(),
                    kTagsPerGrid * tool + colour);
        if (kLooks[tool].lightsUpWhenPressed) colourItem->setSelectedImage("Paint_ThumbBack.png");
        Sprite* colourDot =
            createSprite(colourItem, getFormatedString(kLooks[tool].colourDot, colour), kItemCentre);
        // The two-colour dots come as one image per colour; the other grids repeat a single image
        // and get their colour here.
        if (tool != kTwoColourPen) colourDot->setColor(primaryColours[colour]);
    }
}

void Design_Portrait::createRainbowItem() {
    // Kept in colourMenu beside the grids, so that hiding and showing work on it too.
    Menu* rainbowMenu = colourMenu[kRainbowPen] = toolPopup->addChild(make<Menu>());
    addItem(rainbowMenu, "RainbowPen_pen.png", &Design_Portrait::Rainbow_Color_Menu_Method, {},
            kTagsPerGrid * kRainbowPen);
}

void Design_Portrait::PaintView_HideAll() {
    for (Menu* menu : colourMenu) {
        menu->setVisible(false);
        // Disabled as well as hidden, so that it cannot take a tap meant for the grid shown in its
        // place.
        menu->setEnabled(false);
    }
}

// The tool's colours, plate and name.
void Design_Portrait::showTool(Tool tool) {
    colourMenu[tool]->setVisible(true);
    colourMenu[tool]->setEnabled(true);
    for (int each = 1; each <= kTools; ++each)
        toolButtonBack[each]->setImage(each == tool ? kChosenPlate : kPlate);
    toolTitleLabel->setText(ZubMultiLanguageString(kLooks[tool].titleKey));
}

void Design_Portrait::refreshToolButtons() {
    for (const Brush& brush : brushes) {
        ToolPicture& button = toolButton[brush.tool];
        button.body->setScale(meanScale() * (brush.tool == toolIndex ? 1 : kNotChosenScale));
        button.tint(brush);
    }
}

}  // namespace pellinwick
