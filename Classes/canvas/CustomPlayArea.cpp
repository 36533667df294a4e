/*
 * Sets up the shared Canvas through one style table and overrides its stage hooks. While items are
 * placed, the chosen page is a plain sprite at backdrop depth; on entering the second stage that
 * sprite is hidden, and the drawing surface shows the same page as line art that takes fills, with
 * an outline above. Both stages derive their file names from chosenPage, so the done icon stays
 * disabled until choosePattern has set it.
 */
#include "canvas/CustomPlayArea.h"

#include "SavedPictures.h"
#include "screens/LevelScreen.h"

namespace vantoria {
namespace {

// One scroll position per page of the pattern panel: page 1 at 0, page 2 at 50 and page 3 at 100
// percent.
constexpr std::array kPagePages{0.0, 50.0, 100.0};
// Shared by the preview, the line art and the outline, so the page does not jump between stages
// and the outline lies exactly over the line art.
constexpr Vec2 kPageAt{537, 379};

constexpr CanvasStyle kStyle{
    .firstStage = Stage::Items,
    .previousScene = LevelScreen::createScene,
    .freshScene = CustomPlayArea::createScene,
    .isPencilTap = &Globals::isPencilTap_custom,
    .isFloodFillTap = &Globals::isFloodFillTap_custom,
    .logsTouches = false,
    .surface = {.makeLineArt = []() -> Ref<CCSpriteFloodFill> {
                    return std::make_shared<CCSpriteFloodFill1>();
                },
                .lineArtAt = kPageAt,
                .lineArtZ = 1,
                .outlineAt = kPageAt,
                .outlineScale = 1,
                .frameZ = 5},
    .patterns = {.assetFormat = "PA_linepatternthumb_%d.png",
                 .count = 10,
                 .look = {.rest = 0.8, .pressed = 0.7},
                 .contentHeight = 1000,
                 .firstY = 950,
                 .spacing = 100,
                 .pagePercents = kPagePages},
    .stickerFormat = "PA_linesticker_%d.png",
    .stickerThumbnailScale = 0.15,
    .stickerDepths = {.resting = 6, .held = 7, .frame = 7},
    .fontSampleFormat = "PA_LineLabeltext_%d.png",
    .fonts = {{
        {"As Cute As... Comic.ttf", "As Cute As Comic"},
        {"BaltimoreTypewriterBold Beveled.otf", "BaltimoreTypewriterBold Beveled"},
        {"Bubble Letters.ttf", "Bubble Letters"},
        {"chocolate cake.ttf", "chocolate cake"},
        {"Goffik-O.ttf", "Goffik-Outline"},
        {"kartoons.ttf", "Kartoons"},
        {"KMKDSPSH.ttf", "Komika Display - Shadow"},
        {"plasdrpe.ttf", "Plasma Drip [Empty] (BRK)"},
        {"SFActionManShaded.ttf", "SF Action Man Shaded"},
        {"strenuous 3d.ttf", "Strenuous"},
        {"WEDGIE.TTF", "Wedgie", 15},
        {"BistroBlock.ttf", "BistroBlock"},
        {"clementine sketch.ttf", "clementine sketch", 20},
        {"KBSticktoIt.ttf", "KBSticktoIt"},
    }},
    .labelDepths = {.resting = 6, .held = 7, .frame = 7},
    .newLabelFrameOpacity = 255,
    .inputMode = EditBox::InputMode::SingleLine,
};

std::string pageAsset(int page) {
    return format("PA_lineusepattern_%d.png", page);
}

std::string outlineAsset(int page) {
    return format("PA_lineusepatterndummy_%d.png", page);
}

}  // namespace

CustomPlayArea::CustomPlayArea()
    : Canvas(kStyle), pagePreview(addAt(*this, std::make_shared<Sprite>(), kPageAt, depth::kBackdrop)) {
    pagePreview.setScale(plainScale());
    doneIcon.setEnabled(false);
}

void CustomPlayArea::choosePattern(int number) {
    chosenPage = number;
    pagePreview.setAsset(pageAsset(chosenPage));
    doneIcon.setEnabled(true);
}

// The arguments have to match those in enterSecondStage, or showPicture discards this work and
// starts again. Only stickers are passed, so labels never become part of the picture.
void CustomPlayArea::prepareSecondStage() {
    surface.preparePicture(pageAsset(chosenPage), outlineAsset(chosenPage), items.placedStickers());
}

void CustomPlayArea::enterSecondStage() {
    items.slideAway();
    pagePreview.setVisible(false);
    surface.showPicture(pageAsset(chosenPage), outlineAsset(chosenPage), items.placedStickers());
    bringNewColouringStage();
}

// Undoes enterSecondStage. Hiding the picture also makes the stickers that were merged into it
// visible again, as nodes that can be moved.
void CustomPlayArea::Manage_() {
    colouring->slideAway(0);
    items.slideBack();
    surface.hidePicture();
    pagePreview.setVisible(true);
}

void CustomPlayArea::Save_Render_Texture() {
    save(snapshot());
}

void CustomPlayArea::onSaved() {
    scheduleOnce<&CustomPlayArea::ShareScreenReplace>(*this, 0.3);
}

}  // namespace vantoria
