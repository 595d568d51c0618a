/*
 * Shows the grid of stickers, remembers the chosen one and stamps it on the painting. The popup
 * switches sticker mode on when it opens, a tap in the grid sets stickerIndex, and after that a
 * new touch on the painting leads to stampSticker.
 */
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {
namespace {

constexpr std::array<float, 4> kColumnX{188, 316, 450, 582};
constexpr std::array<float, 6> kRowY{780, 670, 560, 450, 340, 230};

std::string stickerThumb(int sticker) {
    return getFormatedString("paint_stickerThumb%d.png", sticker);
}

}  // namespace

void Design_Portrait::Create_StickerView() {
    Sprite* stickerTitleBack = createBoard(stickerPopup, "paint_stickerPopup.png", 30);
    createTitle(stickerTitleBack, "STAMP",
                {stickerTitleBack->size().width - 50, stickerTitleBack->size().height});
    createCloseButton(stickerPopup, design(710, 900), &Design_Portrait::Sticker_Close_Method);

    stickerMenu = stickerPopup->addChild(make<Menu>());
    for (int sticker = 0; const float y : kRowY) {
        for (const float x : kColumnX) {
            // Counts row by row from 1: the second column of the second row is sticker 6, with tag
            // 6006 and paint_stickerThumb6.png.
            ++sticker;
            // The menu's own position is taken off, so that the item stands at the design point
            // within the popup.
            MenuItem* stickerItem =
                addItem(stickerMenu, "paint_xommonThumb.png", &Design_Portrait::Sticker_Method,
                        design(x, y) - stickerMenu->position(), kStickerTags + sticker);
            createSprite(stickerItem, stickerThumb(sticker), kItemCentre);
        }
    }
    stickerPopup->setVisible(false);
}

void Design_Portrait::openStickerPopup() {
    // A pen with an inner line may have left marks on the upper canvases; they join the main one
    // before stickers are added.
    painting->Reset_RenderTexture();
    sayOnce(stickerVoiceDone, "Choose a lovely sticker.mp3");
    Tap_Sound();
    openPopup(stickerPopup, 1);
    scaleBarIcons(kNotChosenScale);
}

void Design_Portrait::Sticker_Method(MenuItem& sender) {
    popupOpen = false;
    if (!stickerPopup->isIdle()) return;
    stickerIndex = sender.tag() - kStickerTags;
    showChosenSticker();
    Tap_Sound();
    closePopup(stickerPopup);
    scheduleOnce(&Design_Portrait::Appricaition, 1);
}

void Design_Portrait::Sticker_Close_Method(MenuItem& sender) {
    if (!stickerPopup->isIdle()) return;
    pressPulse(&sender, 0.95f, 0.1f);
    Tap_Sound();
    dismissPopup(stickerPopup);
}

void Design_Portrait::showChosenSticker() {
    markChosen(stickerMenu, stickerIndex);
    barStickerIcon->setImage(stickerThumb(stickerIndex));
}

void Design_Portrait::Appricaition() {
    // Praise that finds the voice busy is dropped, unlike a line of sayOnce.
    if (!vocalBusy) say("HO HO HO,Hope you'r having fun.mp3", randomBetween(5, 10));
}

void Design_Portrait::stampSticker() {
    audio().playEffect("Sparkle For Sticker.mp3");
    painting->stampPicture(getFormatedString("Paint_Stickers%d.png", stickerIndex), touchPoint);
}

}  // namespace pellinwick
