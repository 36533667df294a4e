/*
 * Offers the categories as tiles and leads on from the chosen one. A tap stores the category in
 * `globals`, and half a second later `Replace_Scene` reads it back to choose between the own page
 * and the picture grid.
 */
#include "screens/LevelScreen.h"

#include "Globals.h"
#include "SavedPictures.h"
#include "canvas/CustomPlayArea.h"
#include "screens/HomeScreen.h"
#include "screens/InnerCategory.h"

namespace vantoria {
namespace {

constexpr ButtonLook kTileLook{.rest = 0.95, .pressed = 0.85};

}  // namespace

LevelScreen::LevelScreen()
    : ListScreen({.backAsset = "home_Btn.png",
                  .titleAsset = "catagory_Title.png",
                  .buttons = {},
                  .cornerShift = edgeShift(2.6),
                  .columnShift = 0,
                  .contentHeight = 1740,
                  .firstRowY = 1515,
                  .rowHeight = 434}) {
    for (int category = 1; category <= kCategoryCount; ++category) {
        // The own page takes the last place and the others move up by one, so category 2 stands at
        // place 1.
        const Vec2 at = placeOf(category == kOwnPageCategory ? kCategoryCount : category - 1);
        categoryTile[category] = &addButton(list(), format("catagory_%d.png", category), at, kTileLook);
        // Added in category order, not by place, so the number from `choiceAt` is the category
        // itself.
        addChoice(at);
    }

    // This screen is squeezed as a whole instead of button by button.
    if (globals.QMX_isIphone5) {
        setScale({0.8, 1});
        // Makes up for the narrowing: 0.8 x 1.3 = 1.04.
        backgroundSprite.setScale({1.3, backgroundSprite.scale().y});
    }
}

void LevelScreen::init() {
    start();
}

void LevelScreen::onTouchBegan(Vec2 point) {
    if (touchCornerButtons(point)) return;
    if (const auto category = choiceAt(point)) {
        categoryTile.at(*category)->press();
        globals.WhichPictureSelected = *category;
        // Has to come before the grid is built, as its constructor reads the count.
        if (*category != kOwnPageCategory) loadCategoryCount(*category);
        leaveAfter<&LevelScreen::Replace_Scene>(*this, 0.5);
    }
}

Ref<Scene> LevelScreen::previousScene() const {
    return HomeScreen::createScene();
}

void LevelScreen::Replace_Scene() {
    const bool ownPage = globals.WhichPictureSelected == kOwnPageCategory;
    director().replaceScene(ownPage ? CustomPlayArea::createScene() : InnerCategory::createScene(), kOnward);
}

}  // namespace vantoria
