// The game, opened at the stage of either canvas in which stickers and labels are placed.
#pragma once

#include <gmock/gmock.h>
#include <scene/Label.h>

#include "support/Game.h"

namespace vantoria::testing {

/// What the tests need to know to find their way on one of the canvases.
struct CanvasFacts {
    const char* name;
    bool isOwnPage;
    const char* stickerFormat;
    const char* fontSampleFormat;
    const char* patternThumbnailFormat;
    const char* patternFormat;
    int patternCount;
};

constexpr CanvasFacts kPicture{.name = "Picture",
                               .isOwnPage = false,
                               .stickerFormat = "PA_sticker_%d.png",
                               .fontSampleFormat = "PA_Labeltext_%d.png",
                               .patternThumbnailFormat = "PA_patternthumb_%d.png",
                               .patternFormat = "PA_usepattern_%d.png",
                               .patternCount = 15};

constexpr CanvasFacts kOwnPage{.name = "OwnPage",
                               .isOwnPage = true,
                               .stickerFormat = "PA_linesticker_%d.png",
                               .fontSampleFormat = "PA_LineLabeltext_%d.png",
                               .patternThumbnailFormat = "PA_linepatternthumb_%d.png",
                               .patternFormat = "PA_lineusepattern_%d.png",
                               .patternCount = 10};

constexpr const char* kStickerFrame = "transperant_Back.png";
constexpr const char* kLabelFrame = "lbl_transparent.png";
constexpr const char* kResizeHandle = "resize_scaling.png";
constexpr const char* kRotateHandle = "rotate_Button.png";
constexpr const char* kDeleteHandle = "resizeclose_button.png";
constexpr const char* kTextPopup = "editbox_backgrpund.png";
constexpr const char* kNewLabelText = "   Double tap \n To Enter Name";

// The middle of the thumbnails' window in the left panel and in an open right panel.
constexpr Vec2 kLeftList{71.2, 379};
constexpr Vec2 kRightList{878.4, 379};

/// Where most tests put their item, and a part of the paper that they keep clear.
constexpr Vec2 kSpot{500, 350};
constexpr Vec2 kBarePaper{260, 590};

class ItemGame : public Game {
public:
    explicit ItemGame(const CanvasFacts& canvasFacts);

    std::string sticker(int number) const { return format(facts.stickerFormat, number); }
    std::string fontSample(int number) const { return format(facts.fontSampleFormat, number); }
    std::string patternThumbnail(int number) const { return format(facts.patternThumbnailFormat, number); }
    std::string pattern(int number) const { return format(facts.patternFormat, number); }

    // Each opens its panel and scrolls to the thumbnail if it has to.
    Sprite& placeSticker(Vec2 spot = kSpot, int number = 1);
    Label& placeLabel(Vec2 spot = kSpot, int font = 1);
    void choosePattern(int number);

    /// What lies on the paper, back to front.
    static std::vector<Sprite*> stickers();
    static std::vector<Label*> labels();

    /// Whether a tap there is answered with the tap sound.
    bool answers(Vec2 point);
    void doubleTap(Vec2 point);

    /// On the own page a page must have been chosen.
    void goColouring() { choose(facts.isOwnPage ? kDoneIcon : kBackIcon, 2.6); }
    void comeBack() { choose(facts.isOwnPage ? kBackIcon : kDoneIcon, 2.6); }

    static bool isDrawnOver(const Node& front, const Node& back);

    const CanvasFacts facts;

private:
    void placeFromPanel(Vec2 button, const std::string& thumbnail, Vec2 spot);
};

/// For tests that hold on either canvas.
class OnEitherCanvas : public ::testing::TestWithParam<CanvasFacts> {
protected:
    ~OnEitherCanvas() override { EXPECT_THAT(game.warnings, ::testing::IsEmpty()); }

    ItemGame game{GetParam()};
};

inline void PrintTo(const CanvasFacts& facts, std::ostream* out) {
    *out << facts.name;
}

#define RUN_ON_BOTH_CANVASES(suite)                                          \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::Values(kPicture, kOwnPage), \
                             ::testing::PrintToStringParamName())

MATCHER_P(IsAbout, expected, "") {
    return (arg - expected).length() < 0.005;
}

}  // namespace vantoria::testing
