// Shows the picture that was just saved, which is on the disk with its copy in the home gallery by then.
#pragma once

#include <scene/RenderTexture.h>

#include "ui/Screen.h"

namespace vantoria {

class ShareScreen final : public MenuScreen, public Creatable<ShareScreen> {
public:
    ShareScreen();
    void init();

    /// The home gallery's copy of a picture: as this screen shows it, with nothing around it.
    static Ref<RenderTexture> galleryCopyOf(const Sprite& picture);

private:
    void onTouchBegan(Vec2 point) override;
    void onBackKey() override;

    /// By the home or the category button.
    template <auto Leave>
    void leaveBy();
    void beginLeaving();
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
