/*
 * Sets up the canvas on which a ready-made picture is coloured and then decorated. kStyle hands
 * the shared Canvas its assets, depths, fonts and scene factories, and the overrides supply the
 * steps particular to this canvas. enterSecondStage and Manage_ are counterparts: one swaps the
 * colouring panels for the item panels, the other swaps them back. Save_Render_Texture takes the
 * snapshot and passes it to save, while onSaved schedules the loading cover and then the change to
 * the share screen.
 */
#include "canvas/PlayArea.h"

#include "SavedPictures.h"
#include "screens/InnerCategory.h"
#include "ui/Motion.h"

namespace vantoria {
namespace {

// One scroll position for each page of patterns. PagedPanel keeps its percents as a span, which
// owns nothing, so the array behind it has to outlive the panel.
constexpr std::array kPatternPages{0.0, 50.0, 75.0, 100.0};
// Over the line art at 2 and the frame at 4, level with resting stickers and labels.
constexpr int kWatermarkZ = 5;

// The pattern numbers belong together: 14 steps of 100 down from 1450 end at 50, the same margin
// as at the top of 1500, so a new count calls for a new height and first position. Held items lie
// one above resting ones, so a picked-up sticker or label covers its neighbours.
constexpr CanvasStyle kStyle{
    .firstStage = Stage::Colouring,
    .previousScene = InnerCategory::createScene,
    .freshScene = PlayArea::createScene,
    .isPencilTap = &Globals::isPencilTap,
    .isFloodFillTap = &Globals::isFloodFillTap,
    .logsTouches = true,
    .surface = {.makeLineArt = [] { return std::make_shared<CCSpriteFloodFill>(); },
                .lineArtAt = {547, 379},
                .lineArtZ = 2,
                .outlineAt = {547, 380},
                .outlineScale = 0.7,
                .frameZ = 4},
    .patterns = {.assetFormat = "PA_patternthumb_%d.png",
                 .count = 15,
                 .look = {.rest = 0.8, .pressed = 0.7},
                 .contentHeight = 1500,
                 .firstY = 1450,
                 .spacing = 100,
                 .pagePercents = kPatternPages},
    .stickerFormat = "PA_sticker_%d.png",
    .stickerThumbnailScale = 0.2,
    .stickerDepths = {.resting = 5, .held = 6, .frame = 6},
    .fontSampleFormat = "PA_Labeltext_%d.png",
    .fonts = {{
        {"Androgyne_TB.otf", "Androgyne"},
        {"BALLOON1.ttf", "Balloon Extra"},
        {"Bromine.ttf", "Bromine"},
        {"Carybe.otf", "Carybe"},
        {"Fonesia-Regular.ttf", "Fonesia"},
        {"HoboStd.otf", "Hobo Std"},
        {"Just Sayin'.ttf", "Just Sayin'"},
        {"KOMIKAH.ttf", "Komika Hand"},
        {"Mf Be Yourself.ttf", "Mf Be Yourself"},
        {"Nightclub_BTN.ttf", "Nightclub BTN"},
        {"plasdrip.ttf", "Plasma Drip (BRK)"},
        {"PWBrusheez.ttf", "PWBrusheez"},
        {"Refuse to bow down.ttf", "Refuse to bow down"},
        {"tahoma.ttf", "Tahoma"},
    }},
    .labelDepths = {.resting = 5, .held = 6, .frame = 5},
    .newLabelFrameOpacity = PlacedItems::kFrameOpacity,
    .inputMode = EditBox::InputMode::AnyText,
};

// The picture number comes before the category: picture 3 of category 2 turns
// "InnerItemSelect_%d_%d.png" into "InnerItemSelect_3_2.png".
std::string pictureAsset(const char* assetFormat) {
    return format(assetFormat, globals.WhichPictureSelected, globals.WhichInnerCategorySelect);
}

}  // namespace

PlayArea::PlayArea()
    : Canvas(kStyle),
      patternSprite(addAt(*this, std::make_shared<Sprite>(), {540, 379}, depth::kBackdrop)),
      watermarkLabel(addAt(*this, std::make_shared<Label>("Vantoria", FontChoice{"tahoma.ttf", 30}),
                           {735, 157}, kWatermarkZ)) {
    // Both assets are named from the same two globals, so these must be set before the scene is
    // created.
    surface.showPicture(pictureAsset("InnerItemSelect_%d_%d.png"),
                        pictureAsset("InnerItemSelectdummy_%d_%d.png"));
    patternSprite.setScale(plainScale());
    watermarkLabel.setScale(meanScale());
    watermarkLabel.setColor(kBlack);
    watermarkLabel.setVisible(false);
}

void PlayArea::enterSecondStage() {
    // The panels are only moved out of sight and stay alive, which lets Manage_ slide the same
    // ones back.
    colouring->slideAway(kSlideWait);
    items.bringNewPanels();
}

void PlayArea::Manage_() {
    colouring->slideBack();
    items.hideThumbnails();
    items.slideAway();
}

void PlayArea::choosePattern(int number) {
    // Until the first call the sprite has no picture, as the constructor creates it empty.
    patternSprite.setAsset(format("PA_usepattern_%d.png", number));
}

void PlayArea::Save_Render_Texture() {
    // Shown just for the snapshot, so the mark is in the saved picture but not on the canvas the
    // child goes on seeing.
    watermarkLabel.setVisible(true);
    const Ref<RenderTexture> picture = snapshot();
    watermarkLabel.setVisible(false);
    save(picture);
}

void PlayArea::onSaved() {
    // The loading cover comes up almost at once and has about 0.8 seconds on screen before the
    // second timer changes the scene.
    scheduleOnce<&PlayArea::this_Position>(*this, 0.01);
    scheduleOnce<&PlayArea::ShareScreenReplace>(*this, 0.8);
}

void PlayArea::this_Position() {
    showLoading(depth::kLoading);
}

}  // namespace vantoria
