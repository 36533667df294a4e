// What the category list and the picture grid share: two corner buttons and a title over a scrolling list
// of choices, two to a row.
#pragma once

#include <widgets/ScrollView.h>

#include "ui/Screen.h"

namespace vantoria {

class ListScreen : public MenuScreen {
protected:
    struct Look {
        const char* backAsset;
        const char* titleAsset;
        ButtonLook buttons;
        double cornerShift;  ///< Moves the corner buttons outwards.
        double columnShift;  ///< Moves the columns inwards.
        double contentHeight;
        double firstRowY;
        double rowHeight;
    };

    explicit ListScreen(const Look& listLook);

    /// Starts the entrances and listens. Call it when all choices have been added.
    void start();

    /// Where the list's place 1, 2, 3 and so on lies in its content.
    Vec2 placeOf(int place) const;

    /// Makes the middle of whatever stands at `at` the next choice, counting from 1.
    void addChoice(Vec2 at);

    /// Handles a touch on the back or the more-games button; false if it is on neither.
    bool touchCornerButtons(Vec2 point);

    /// A choice that is scrolled out of the window does not answer.
    std::optional<int> choiceAt(Vec2 point) const;

    /// One screen back.
    virtual Ref<Scene> previousScene() const = 0;
    void onBackKey() override;

    Node& list() const { return scrollView.content(); }

private:
    void NavigateToHome();

    Look look;
    Button& backButton;
    Button& moreGamesButton;
    Sprite& titleSprite;
    ScrollView& scrollView;
    std::vector<Sprite*> hitAreas;
};

}  // namespace vantoria
