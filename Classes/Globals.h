// All that one screen hands on to the next. Screens share nothing else but the stored settings.
#pragma once

#include <array>

namespace vantoria {

/// Categories 2 to 8 hold ready-made pictures.
constexpr int kOwnPageCategory = 1;
constexpr int kCategoryCount = 8;

constexpr const char* RATE_POPUP_SHOW = "display_rate_popup";
constexpr const char* NEXT_PREVIOUS_COUNT = "Next_Previous_count";

struct Globals {
    bool isBG_Sound = true;  ///< Never stored: every launch starts with music.

    // Layout, fixed at launch
    double Btn_Scale_X = 1;      ///< Squeezes buttons, panels and popups.
    bool QMX_isIphone5 = false;  ///< Whether they are squeezed at all.
    int QMX_I5_Width = 0;        ///< The unit by which squeezed things are moved back out to the edges.

    // What the child chose
    int WhichPictureSelected = 1;      ///< The category.
    int WhichInnerCategorySelect = 1;  ///< The picture within it.

    // The palette, shared by both canvases
    int WhichColorTouch = 1;       ///< The selected slot.
    int create_custom_color = 61;  ///< The slot that the next self-mixed colour takes.
    int Next_Previous_count = 1;   ///< The page to show.
    int Store_Value_ = 0;          ///< The page shown.

    // Whether a drag draws and whether a release fills, on the picture canvas and on the own page
    bool isPencilTap = true;
    bool isFloodFillTap = false;
    bool isPencilTap_custom = true;
    bool isFloodFillTap_custom = false;

    // The number of the newest saved picture: of the home gallery, and by category
    int isSavePhotodone_full = 0;
    std::array<int, kCategoryCount + 1> isSavePhotodone{};

    int display_rate_popup = 0;  ///< The day of the month of the last rate prompt.
};

inline Globals globals;

}  // namespace vantoria
