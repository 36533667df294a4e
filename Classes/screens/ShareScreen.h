// Shows the picture that was just saved. Every way out puts a copy of it into the home gallery.
#pragma once

#include "ui/Screen.h"

namespace vantoria {

class ShareScreen final : public MenuScreen, public Creatable<ShareScreen> {
public:
    ShareScreen();
    void init();

    /// Does to a picture that is saved for the share screen, but not shown yet, what the end of the program
    /// would do to it there.
    static void endBeforeShowing(const std::string& pictureFile, Ref<Sprite> picture);

private:
    void onTouchBegan(Vec2 point) override;
    void onBackKey() override;
    void onProgramEnd() override;

    /// By the home or the category button.
    template <auto Leave>
    void leaveBy();
    void beginLeaving();
    void Save_RT();
    void this_Position();
    void ShowRatepopup();
    void Call_Method();
    void Replace_Scene();
    void Category_Navigate();

    std::string pictureFile;
    Sprite* savedPicture;  ///< Null if the file is missing or damaged.
    Button& shareButton;
    Button& moreGamesButton;
    Button& homeButton;
    Button& categoryButton;
    int dayOfMonth = 0;
    bool leaving = false;
};

}  // namespace vantoria
