// The title, the play button, the music switch and the gallery of everything that the child has made.
#pragma once

#include "screens/Gallery.h"
#include "ui/Screen.h"

namespace vantoria {

class HomeScreen final : public MenuScreen, public Creatable<HomeScreen> {
public:
    HomeScreen();
    void init();

private:
    Gallery& My_HomeWorkPopup();
    void animateTitleAndButtons();
    void addDecorations();

    void onTouchBegan(Vec2 point) override;
    void onBackKey() override;
    void setMusic(bool on);
    void tickleTitle();
    void Replace_Scene();

    Sprite& titleBoard;
    Button& playButton;
    Button& musicButton;
    Button& moreGamesButton;
    Button& galleryButton;
    Gallery& workPopup;
};

}  // namespace vantoria
